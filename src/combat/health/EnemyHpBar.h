#pragma once

#include "combat/health/HpBarBase.h"
#include "core/timers/DummyTimer.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

/// The small bar that a unit shows for a while after each change of its health.
class EnemyHpBar : public HpBarBase {
public:
    static void Describe(Fields<EnemyHpBar>& fields);

    void Initialize(float totalHealth) override;
    void UpdateHealth(float health) override;
    void SetVisible(bool isVisible) override;

    Ref<SceneObject> UnitTransform() const { return Container->Parent(); }

    /// The bar's picture. Its second sprite is the fill, which shrinks towards its pivot.
    Ref<Template> Dot;
    Ref<SceneObject> Container;
    float VisibleDuration = 3;

private:
    void OnAfterFrame() override;

    void Hide();

    TimerPtr _visibilityTimer;
    Ref<SceneObject> _hpBarGO;
    std::vector<Ref<SpriteRenderer>> _images;
};

class BossPartHpBar : public EnemyHpBar {};

}  // namespace Korvane
