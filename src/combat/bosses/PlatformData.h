#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Engine {
class PositionTweener;
}

namespace Korvane {

class EnemyBase;
class GunBase;

/// A gun deck that slides out from under its armour, and fires only while it is all the way out.
class PlatformData : public Component {
public:
    static void Describe(Fields<PlatformData>& fields);

    /// Its object changes layer, so that it stops shots only while the platform is closed.
    Ref<Collider> Protector;
    bool IsOpen = false;
    LayerMask ProtectorClosedLayer;
    LayerMask ProtectorOpenedLayer;

    SceneObject& Platform() const { return Object(); }
    bool IsEmpty() const;

    void Initialize();
    void Open() { SetOpen(true); }
    void Close() { SetOpen(false); }
    void Invert() { SetOpen(!IsOpen); }
    void SetOpen(bool isOpen);
    void Destroy() { Object().Destroy(); }

private:
    void UpdateLayer();
    void OnTweenFinished();

    Ref<PositionTweener> _tween;
    std::vector<Ref<GunBase>> _guns;
    std::vector<Ref<EnemyBase>> _units;
};

}  // namespace Korvane
