#include "engine/scene/Tracked.h"

#include <vector>

namespace Engine {
namespace {

// Outlives every game, so that a handle kept from an earlier game still reads null, and the process's own end: what
// other statics hold may be destroyed after it.
struct Slots {
    std::vector<std::uint32_t> Generations;
    std::vector<std::uint32_t> Free;
};

Slots& AllSlots() {
    static Slots& slots = *new Slots;
    return slots;
}

}  // namespace

Lifetime Lifetime::Begin() {
    Slots& slots = AllSlots();
    Lifetime life;
    if (slots.Free.empty()) {
        life._slot = static_cast<std::uint32_t>(slots.Generations.size());
        slots.Generations.push_back(1);
        _generations = slots.Generations.data();
    } else {
        life._slot = slots.Free.back();
        slots.Free.pop_back();
    }
    life._generation = _generations[life._slot];
    return life;
}

void Lifetime::End() const {
    // A slot whose count has run out is retired rather than reused.
    if (++_generations[_slot] != 0) AllSlots().Free.push_back(_slot);
}

}  // namespace Engine
