#pragma once

#include <vector>

#include "combat/health/HpBarBase.h"

namespace Engine {
class AudioClip;
class Tweener;
}  // namespace Engine

namespace Korvane {

class TweenProgressBar;

/// The boss's health, at the top of the screen. It waits hidden until a boss initialises it.
class BossHpBarView : public HpBarBase {
public:
    static constexpr int CreationOrder = -30;

    static void Describe(Fields<BossHpBarView>& fields);

    /// Null when the scene has no active bar.
    static Ref<BossHpBarView> Instance();

    void Initialize(float totalHealth) override;
    void UpdateHealth(float health) override;
    void SetVisible(bool isVisible) override;

    /// Sounds the warning.
    void PlaySound() const;
    /// Switches the bar's children.
    void SetActive(bool isActive);

private:
    void OnStart() override;

    Ref<AudioClip> _activateBossAudioClip;
    std::vector<Ref<Tweener>> _tweens;
    Ref<TweenProgressBar> _barTween;
};

}  // namespace Korvane
