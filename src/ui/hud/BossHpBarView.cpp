/*
 * Drives the boss's bar, which is looked up on demand and then cached. Initialize has to come
 * before UpdateHealth, because it turns the children on and collects the tweens that later calls
 * play.
 */
#include "ui/hud/BossHpBarView.h"

#include "core/audio/SoundPlayer.h"
#include "core/events/SignalProvider.h"
#include "engine/audio/AudioClip.h"
#include "engine/widgets/tweeners/Tweener.h"
#include "ui/widgets/TweenProgressBar.h"

namespace Korvane {
namespace {

struct CachedBar {
    Ref<BossHpBarView> Instance;
};

}  // namespace

void BossHpBarView::Describe(Fields<BossHpBarView>& fields) {
    fields.Add("_activateBossAudioClip", &BossHpBarView::_activateBossAudioClip);
}

Ref<BossHpBarView> BossHpBarView::Instance() {
    auto& instance = State<CachedBar>().Instance;
    // A search that finds nothing is not remembered, so the next call searches again.
    if (!instance) instance = World::FindComponent<BossHpBarView>();
    return instance;
}

void BossHpBarView::OnStart() {
    // A boss may already have fetched and initialised the bar before this runs, and hiding it then
    // would undo that.
    if (!State<CachedBar>().Instance) SetActive(false);
    // If no boss came, the list of tweens is empty and this does nothing.
    SignalProvider::OnLevelEndedSignal().AddListener(this, [this](bool) { SetVisible(false); });
}

void BossHpBarView::Initialize(float totalHealth) {
    HpBarBase::Initialize(totalHealth);
    SetActive(true);
    Object().SetActive(true);
    _tweens = Object().GetAll<Tweener>();
    _barTween = Object().GetInChildren<TweenProgressBar>();
}

void BossHpBarView::UpdateHealth(float health) {
    HpBarBase::UpdateHealth(health);
    _barTween->SetValueTo(Share(health, TotalHealth));
}

void BossHpBarView::SetVisible(bool isVisible) {
    for (const auto& tween : _tweens) tween->Play(isVisible);
}

void BossHpBarView::PlaySound() const { SoundPlayer::Instance()->PlayUISound(_activateBossAudioClip); }

void BossHpBarView::SetActive(bool isActive) {
    // The bar's own object is left as it is, so hiding the children does not deactivate this
    // component.
    for (const auto& child : Object().Children()) child->SetActive(isActive);
}

}  // namespace Korvane
