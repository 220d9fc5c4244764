/*
 * Builds a health bar from a template, scales its fill with the health and hides it again by
 * timer. `Initialize` has to come first, since it makes the picture, the sprite list and the timer
 * that the other methods use.
 */
#include "combat/health/EnemyHpBar.h"

#include "core/timers/TimerManager.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void EnemyHpBar::Describe(Fields<EnemyHpBar>& fields) {
    fields.Add("Dot", &EnemyHpBar::Dot);
    fields.Add("Container", &EnemyHpBar::Container);
    fields.Add("VisibleDuration", &EnemyHpBar::VisibleDuration);
}

void EnemyHpBar::Initialize(float totalHealth) {
    HpBarBase::Initialize(totalHealth);
    _visibilityTimer = TimerManager::Create({this, &EnemyHpBar::Hide}, VisibleDuration, false);
    _hpBarGO = Instantiate(Dot, Container);
    _images = _hpBarGO->GetAllInChildren<SpriteRenderer>();
    _hpBarGO->SetActive(false);
}

void EnemyHpBar::UpdateHealth(float health) {
    HpBarBase::UpdateHealth(health);
    // `at` throws if the template has fewer than two sprites. Health 30 of 120 gives an x scale of
    // 0.25.
    _images.at(1)->Object().SetLocalScale({Clamp01(Share(health, TotalHealth)), 1});
    SetVisible(true);
}

void EnemyHpBar::SetVisible(bool isVisible) {
    // Calls made before `Initialize` has built the bar do nothing.
    if (!_hpBarGO) return;
    _hpBarGO->SetActive(isVisible);
    // Each showing starts the countdown afresh, so repeated hits keep the bar up.
    if (isVisible) _visibilityTimer->Restart();
}

void EnemyHpBar::Hide() {
    _visibilityTimer->Stop();
    SetVisible(false);
}

void EnemyHpBar::OnAfterFrame() {
    if (_hpBarGO && _hpBarGO->IsActiveSelf()) Container->SetRotation(0);
}

}  // namespace Korvane
