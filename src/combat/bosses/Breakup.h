#pragma once

#include <vector>

#include "core/Prelude.h"

namespace Engine {
class SpriteRenderer;
}

namespace Korvane {

/// When the element beside it dies, its pictures crack into wedges that fly off one after another.
class Breakup : public Component {
public:
    static void Describe(Fields<Breakup>& fields);

private:
    void OnCreate() override;
    void Shatter() const;

    std::vector<Ref<SpriteRenderer>> _sprites;
    /// Has a `WreckPiece`.
    Ref<Template> _piece;
    int _count = 3;
    /// Seconds from the death until the first and the last piece break away.
    Vec2 _timeSpan{0, 0};
};

/// One wedge of a broken picture. Its material cuts it out ("_From" and "_Width", in turns) and makes its edges glow.
class WreckPiece : public Component {
public:
    static void Describe(Fields<WreckPiece>& fields);

    /// Takes the place of wedge `index` of `count`, and breaks away after `delay`.
    void Initialize(const SpriteRenderer& whole, int index, int count, float delay);

private:
    Routine BreakAway(Vec2 heading, float spin, float delay);

    float _speed = 0;
    float _spin = 0;
    Vec2 _gravity{0, 0};
    float _duration = 1;
    /// What its colour turns to as it falls away.
    Color _burnt;
};

}  // namespace Korvane
