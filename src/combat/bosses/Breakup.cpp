/*
 * Breaks the pictures of a dying element into wedges that fall away in turn. Breakup listens to
 * the PlayableElement beside it, which must exist, and on its death makes one WreckPiece for each
 * wedge of each sprite. A piece copies the place and look of the whole sprite, narrows its own
 * material to one wedge and then moves itself in a routine, without needing the Breakup again.
 */
#include "combat/bosses/Breakup.h"

#include <cmath>

#include "combat/health/PlayableElement.h"
#include "engine/content/Fields.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Korvane {

void Breakup::Describe(Fields<Breakup>& fields) {
    fields.Add("Sprites", &Breakup::_sprites);
    fields.Add("Piece", &Breakup::_piece);
    fields.Add("Count", &Breakup::_count);
    fields.Add("TimeSpan", &Breakup::_timeSpan);
}

void Breakup::OnCreate() { Object().Get<PlayableElement>()->OnKillSignal.AddListener(this, &Breakup::Shatter); }

void Breakup::Shatter() const {
    for (int i = 0; i < _count; ++i) {
        // Every other wedge first, so that the hull does not peel like a clock.
        const int turn = i / 2 + (i % 2) * ((_count + 1) / 2);
        // Five wedges get the turns 0, 3, 1, 4, 2, so a time span of 0 to 2 delays them by 0, 1.5,
        // 0.5, 2 and 1 seconds.
        const float delay =
            Lerp(_timeSpan.x, _timeSpan.y, Share(static_cast<float>(turn), static_cast<float>(_count - 1)));
        for (const auto& sprite : _sprites)
            Instantiate(_piece)->Get<WreckPiece>()->Initialize(*sprite, i, _count, delay);
    }
}

void WreckPiece::Describe(Fields<WreckPiece>& fields) {
    fields.Add("Speed", &WreckPiece::_speed);
    fields.Add("Spin", &WreckPiece::_spin);
    fields.Add("Gravity", &WreckPiece::_gravity);
    fields.Add("Duration", &WreckPiece::_duration);
    fields.Add("Burnt", &WreckPiece::_burnt);
}

void WreckPiece::Initialize(const SpriteRenderer& whole, int index, int count, float delay) {
    Object().SetPosition(whole.Object().Position());
    Object().SetRotation(whole.Object().Rotation());
    Object().SetLocalScale(whole.Object().WorldScale());

    const auto picture = Object().Get<SpriteRenderer>();
    picture->Sprite = whole.Sprite;
    picture->SortingOrder = whole.SortingOrder;
    const float width = 1 / static_cast<float>(count);
    const float from = width * static_cast<float>(index);
    picture->OwnMaterial().SetFloat("_From", from);
    picture->OwnMaterial().SetFloat("_Width", width);

    // Points through the middle of the wedge, from the rotation copied above: wedge 1 of 4 starts
    // at 0.25 turns, and its heading is 360 * (0.25 + 0.125) = 135 degrees.
    const Vec2 heading = Rotated(Object().Right(), 360 * (from + width / 2));
    StartRoutine(BreakAway(heading, index % 2 == 0 ? _spin : -_spin, delay));
}

Routine WreckPiece::BreakAway(Vec2 heading, float spin, float delay) {
    if (delay > 0) co_await Seconds(delay);
    const auto picture = Object().Get<SpriteRenderer>();
    Vec2 velocity = heading * _speed;
    for (float time = 0; time < _duration; time += Time::Delta()) {
        velocity += _gravity * Time::Delta();
        Object().Translate(velocity * Time::Delta());
        Object().Rotate(spin * Time::Delta());
        // Cubed, so that the colour holds at first and turns late: halfway through, only an eighth
        // of the burnt colour is mixed in.
        const float burn = std::pow(time / _duration, 3.f);
        picture->Tint = Color{1, 1, 1, 1} * (1 - burn) + _burnt * burn;
        co_await NextFrame();
    }
    Object().Destroy();
}

}  // namespace Korvane
