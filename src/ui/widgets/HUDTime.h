#pragma once

#include "core/Prelude.h"
#include "engine/widgets/text/Label.h"

namespace Korvane {

/// Shows the level's time on the label of its object, in development builds.
class HUDTime : public Component {
public:
    static void Describe(Fields<HUDTime>& fields) { fields.Add("UpdateInterval", &HUDTime::UpdateInterval); }

    float UpdateInterval = 0.1f;
    Ref<Engine::Label> Label;

protected:
    virtual void UpdateLabel(float timer);

private:
    void OnStart() override;
    void OnFrame() override;

    float _timer = 0;
    float _delta = 0;
};

}  // namespace Korvane
