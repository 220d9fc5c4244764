/*
 * Runs the review request as a routine when the won level matches the configured one, waiting
 * frame by frame so that the game keeps running.
 */
#include "core/cloud/GooInApReview.h"

#include "engine/content/EnumNames.h"

namespace Korvane::Google {

void GooInApReview::Describe(Fields<GooInApReview>& fields) {
    fields.Add("_levelComplete", &GooInApReview::_levelComplete);
}

void GooInApReview::ShowPreview(std::string_view level) {
    if (level == _levelComplete) StartRoutine(AskForReview());
}

Routine GooInApReview::AskForReview() {
    // OnStart fills this from GameServices, so before that it is empty.
    if (!_reviewManager) {
        Log::Warning("Goo InAp ReviewManager is null!");
        co_return;
    }

    const ReviewOperation request = _reviewManager->RequestReviewFlow();
    while (!request->has_value()) co_await NextFrame();
    if (*request != ServiceStatus::Success) {
        Log::Error("Error goo review request: {}", EnumName(request->value()));
        co_return;
    }

    // The launch begins only after the request has succeeded; its own failure is logged and
    // nothing follows.
    const ReviewOperation launch = _reviewManager->LaunchReviewFlow();
    while (!launch->has_value()) co_await NextFrame();
    if (*launch != ServiceStatus::Success) Log::Error("Error goo review launch: {}", EnumName(launch->value()));
}

}  // namespace Korvane::Google
