#pragma once

#include "engine/widgets/controls/ProgressBar.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

class AudioClip;

/// A bar that the player sets by dragging, by clicking on it, or with the direction keys.
class Slider : public ProgressBar, public InterfaceListener {
public:
    static void Describe(Fields<Slider>& fields);

protected:
    void OnCreate() override;
    void OnPointerDown(const Pointer& pointer) override { _pressedAt = pointer.Position; }
    void OnClick() override;
    bool TakesDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override { Slide(ValueAt(pointer.Position)); }
    bool OnNavigate(Vec2 direction) override;

private:
    float ValueAt(Vec2 worldPoint) const;
    /// The cosine between a direction and the slider's own.
    float Agreement(Vec2 direction) const;
    void Slide(float value);

    /// What one key press changes, and how often it ticks.
    float _step = 0.05f;
    Ref<AudioClip> _tickSound;
    std::optional<Vec2> _pressedAt;
};

}  // namespace Engine
