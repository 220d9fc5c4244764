/*
 * Decides which modal holds the player's input. Enabling and disabling keep a shared list, from
 * which Topmost picks the winner once a frame and stores it. Admits and GoBack both ask Topmost,
 * so they give answers that agree throughout the frame.
 */
#include "engine/widgets/input/Modal.h"

#include <algorithm>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/scene/State.h"
#include "engine/scene/Time.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/input/Interface.h"

namespace Engine {
namespace {

struct Modals {
    std::vector<Ref<Modal>> Enabled;
    std::int64_t Opened = 0;
    std::int64_t SettledInFrame = -1;
    Ref<Modal> Top;
};

}  // namespace

void Modal::Describe(Fields<Modal>& fields) { fields.Add("Back", &Modal::Back); }

Ref<Modal> Modal::Topmost() {
    Modals& modals = State<Modals>();
    // The exchange stores this frame and yields the one settled before: the second call in frame 7
    // gets 7 back and returns the stored answer. A modal disabled later in the frame therefore
    // stays the answer until the next.
    if (std::exchange(modals.SettledInFrame, Time::FrameCount()) == Time::FrameCount()) return modals.Top;

    std::erase(modals.Enabled, nullptr);
    modals.Top = nullptr;
    for (const auto& modal : modals.Enabled) {
        if (modal->IsInForce() && (!modals.Top || modal->_openedAt > modals.Top->_openedAt)) modals.Top = modal;
    }
    return modals.Top;
}

bool Modal::Admits(const SceneObject& object) {
    const auto top = Topmost();
    return !top || object.IsInside(top->Object());
}

bool Modal::GoBack() {
    const auto top = Topmost();
    if (!top || !top->Back) return false;
    Interface::Click(top->Back);
    return true;
}

void Modal::OnEnable() {
    Modals& modals = State<Modals>();
    // The count only grows, so a modal that is enabled again counts as the newest.
    _openedAt = ++modals.Opened;
    modals.Enabled.emplace_back(this);
}

void Modal::OnDisable() { std::erase(State<Modals>().Enabled, Ref(this)); }

bool Modal::IsInForce() const {
    if (!IsActiveAndEnabled()) return false;
    const auto widget = Object().Get<Widget>();
    const auto root = Object().GetInParents<InterfaceRoot>();
    // Without a root above it is never in force; with a root but no widget it always is.
    if (!root || !widget) return bool(root);
    // Faded out, it is gone for the player although it is still there.
    return std::ranges::any_of(root->Widgets(), [&](const Shown<Widget>& shown) { return shown.Item == widget; });
}

}  // namespace Engine
