/*
 * Keeps an element's health and passes each change on. `Hit` lowers the health through
 * `SetCurrentHealth`, which caps it and calls `OnHealthChanged`; that dispatches the signal to
 * which `OnCreate` has tied the bar. At zero `Hit` goes on to `Kill`. The flash on a hit uses
 * overlay sprites made once at creation and switched on for a moment by a routine.
 */
#include "combat/health/PlayableElement.h"

#include "combat/health/HpBarBase.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

namespace {

constexpr float FlashSeconds = 0.1f;

// Matches part of the name and minds the case: "Headlight" counts, "LIGHT" does not.
bool Glows(const SceneObject& object) {
    return std::ranges::any_of(std::array{"Light", "light", "Sparkle", "sparkle"},
                               [&](const char* word) { return object.Name().find(word) != std::string::npos; });
}

}  // namespace

void PlayableElement::Describe(Fields<PlayableElement>& fields) {
    fields.Add("_materialOnHit", &PlayableElement::_materialOnHit);
    fields.Add("MaxHealth", &PlayableElement::MaxHealth);
    fields.Add("HpBar", &PlayableElement::HpBar);
    fields.Add("IgnoreDamageFromLayer", &PlayableElement::IgnoreDamageFromLayer);
    fields.Add("ImmuneToDamage", &PlayableElement::ImmuneToDamage);
    fields.Handler("Kill", &PlayableElement::Kill);
    fields.Handler("Dispose", &PlayableElement::Dispose);
}

void PlayableElement::OnCreate() {
    // Without a bar the method ends here, so neither the listener nor the overlays are set up.
    if (!HpBar) return;
    HpBar->Initialize(MaxHealth);
    OnHealthChangeSignal.AddListener(HpBar.Get(), &HpBarBase::UpdateHealth);
    CreateHighlight();
}

void PlayableElement::OnStart() {
    SetCurrentHealth(MaxHealth);
    // Setting the health above has just made the bar show itself through the signal, so hiding it
    // must come second.
    if (HpBar) HpBar->SetVisible(false);
    IsKilled = false;
}

void PlayableElement::SetCurrentHealth(float health) {
    // Only the upper end is capped here; `Hit` keeps the value from falling below zero.
    _currentHealth = std::min(health, MaxHealth);
    OnHealthChanged(_currentHealth);
}

void PlayableElement::OnHealthChanged(float) { OnHealthChangeSignal.Dispatch(_currentHealth); }

void PlayableElement::Move(Vec2 velocity) { SetBodyVelocity(velocity); }

void PlayableElement::AddVelocity(Vec2 velocity) { SetBodyVelocity(CachedRigidbody()->Velocity + velocity); }

void PlayableElement::Stop() { SetBodyVelocity({0, 0}); }

void PlayableElement::SetBodyVelocity(Vec2 velocity) { CachedRigidbody()->Velocity = velocity; }

void PlayableElement::Hit(float damage) {
    // Negative damage is dropped too, so a hit cannot heal.
    if (damage <= 0 || ImmuneToDamage) return;
    HighlightOnHit();
    // The change is announced before any death. With 5 health left, 8 damage sends out 0 and then
    // kills.
    SetCurrentHealth(std::max(_currentHealth - damage, 0.f));
    if (_currentHealth <= 0) Kill();
}

void PlayableElement::Kill() {
    // Set before the signal, so listeners already find the element killed and `AddHealth` refuses
    // to revive it.
    IsKilled = true;
    OnKillSignal.Dispatch();
    ReportDeath();
}

void PlayableElement::Dispose() { Object().Destroy(); }

void PlayableElement::AddHealth(float value) {
    if (!IsKilled) SetCurrentHealth(_currentHealth + value);
}

void PlayableElement::RegisterHealth(float hp) { MaxHealth = _currentHealth = hp; }

void PlayableElement::InitializeHealth(float health) {
    SetCurrentHealth(health);
    MaxHealth = health;
    if (HpBar) HpBar->HandleTotalHealthChanged(MaxHealth);
}

void PlayableElement::ShowHealth() {
    if (HpBar) HpBar->SetVisible(true);
}

void PlayableElement::CreateHighlight() {
    if (!_materialOnHit) return;
    for (const auto& sprite : CachedSpriteRenderersArray()) {
        if (!sprite->IsEnabled() || Glows(sprite->Object())) continue;

        // The overlay is a child of its sprite, so it moves and disappears with it.
        const auto overlay = SceneObject::Create("Highlight", sprite->Object());
        overlay->SetLayer(sprite->Object().Layer());
        _spriteHighlights.push_back(overlay->Add<SpriteRenderer>([&](SpriteRenderer& copy) {
            // Stays off until `Flash` turns it on.
            copy.SetEnabled(false);
            // The look is copied once; later changes to the original sprite do not reach the
            // overlay.
            copy.Sprite = sprite->Sprite;
            copy.FlipX = sprite->FlipX;
            copy.FlipY = sprite->FlipY;
            copy.Size = sprite->Size;
            copy.SortingLayer = sprite->SortingLayer;
            // One order higher, so that the overlay is drawn over the original.
            copy.SortingOrder = sprite->SortingOrder + 1;
            copy.SetMaterial(_materialOnHit);
        }));
    }
}

void PlayableElement::HighlightOnHit() {
    if (!_spriteHighlights.empty()) StartRoutine(Flash());
}

Routine PlayableElement::Flash() {
    SetHighlights(true);
    co_await Seconds(FlashSeconds);
    SetHighlights(false);
}

void PlayableElement::SetHighlights(bool flag) {
    // A piece that was shot off has taken its overlay with it.
    for (const auto& overlay : _spriteHighlights) {
        if (overlay) overlay->SetEnabled(flag);
    }
}

}  // namespace Korvane
