#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Korvane {

/// The stars earned on a mission, under its point on the map.
class UILobbyStars : public Component {
public:
    static void Describe(Fields<UILobbyStars>& fields) { fields.Add("_stars", &UILobbyStars::_stars); }

    void SetupStars(int count) {
        for (int i = 0; i < std::ssize(_stars); ++i) _stars[i]->SetActive(i < count);
    }

private:
    void OnCreate() override { SetupStars(0); }

    std::vector<Ref<SceneObject>> _stars;
};

}  // namespace Korvane
