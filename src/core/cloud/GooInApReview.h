#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/services/ComponentSingleton.h"
#include "engine/platform/GameServices.h"

namespace Korvane::Google {

/// Asks for a review of the game after a victory in one chosen level.
class GooInApReview : public Component, public ComponentSingleton<GooInApReview> {
public:
    static void Describe(Fields<GooInApReview>& fields);

    /// `level` is the scene that has just been won.
    void ShowPreview(std::string_view level);

private:
    void OnCreate() override { BecomeLastingInstance(SpareCopy::DestroysObject); }
    void OnStart() override { _reviewManager = GameServices::Reviews(); }

    Routine AskForReview();

    std::string _levelComplete = "level20";
    std::optional<ReviewManager> _reviewManager;
};

}  // namespace Korvane::Google
