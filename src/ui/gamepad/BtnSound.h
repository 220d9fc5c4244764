#pragma once

#include "core/Prelude.h"
#include "engine/widgets/input/EventTrigger.h"

namespace Engine {
class AudioClip;
}

namespace Korvane {

/// Plays a sound when its object is clicked, or when the hover comes or goes.
class BtnSound : public Component, public InterfaceListener {
public:
    static void Describe(Fields<BtnSound>& fields);

    Ref<AudioClip> Clip;
    TriggerKind Trigger = TriggerKind::OnClick;

private:
    void OnClick() override { PlayOn(TriggerKind::OnClick); }
    void OnHover(bool isOver) override { PlayOn(isOver ? TriggerKind::OnHoverStart : TriggerKind::OnHoverEnd); }
    void PlayOn(TriggerKind happened) const;
};

}  // namespace Korvane
