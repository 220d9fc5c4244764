#pragma once

#include "core/elements/SceneElementBase.h"

namespace Engine {
class Picture;
}

namespace Korvane {

class InputProfile;

/// An aim cursor on the interface layer, moved by the mouse or the right stick. Unless it is given a profile before
/// it starts, it switches itself off.
class IngameCursor : public SceneElementBase {
public:
    static void Describe(Fields<IngameCursor>& fields);

    /// The profile must outlive the cursor.
    void Initialize(const InputProfile& profile);
    const InputProfile* Profile() const { return _profile; }

    /// The point of the battlefield under the cursor.
    Vec2 GetWorldPosition() const;

    float AutoAimCircleRadius = 1;

private:
    void OnStart() override;
    void OnFrame() override;

    void ApplySettings();
    void MoveByMouse();
    void MoveByGamepad();
    void PickAimTarget();
    void PlaceAt(Vec2 worldPoint);
    void KeepOnScreen();

    const InputProfile* _profile = nullptr;
    Ref<Picture> _sprite;
    Ref<SceneObject> _aimTarget;
    bool _inMove = false;
    bool _levelEnded = false;
};

}  // namespace Korvane
