#pragma once

#include "engine/widgets/ControlEvent.h"
#include "engine/widgets/input/InterfaceListener.h"

namespace Engine {

class AudioClip;
class Picture;
class Sprite;
class Widget;

/// Shows hover, press and disabled, and reports clicks. `SetEnabled(false)` disables the whole control on its object:
/// toggles, sliders and lists get their look and their sounds from a button beside them.
class Button : public Component, public InterfaceListener {
public:
    static void Describe(Fields<Button>& fields);

    /// Authored as "OnClick".
    ControlEvent Clicked;

    /// The picture that shows the state: the authored one, or else that of its own object. It may be null.
    Ref<Picture> Face() const;

protected:
    void OnCreate() override { ShowState(); }
    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnHover(bool isOver) override;
    void OnPress(bool isDown) override;
    void OnClick() override;

private:
    void ShowState();

    Ref<Picture> _face;
    /// For a state without a sprite, the face is lightened or darkened instead.
    Ref<Sprite> _hoverSprite, _pressedSprite, _disabledSprite;
    /// The text and icons on it, which turn `_disabledColor`.
    std::vector<Ref<Widget>> _captions;
    Color _disabledColor = Color::Hex(0x66758a);
    Ref<AudioClip> _hoverSound, _clickSound;

    bool _isHovered = false;
    bool _isPressed = false;
};

}  // namespace Engine
