#pragma once

#include <utility>

#include "core/Prelude.h"

namespace Korvane {

/// A value that expires `ttl` seconds of game time after its last refresh, or after the start of the game.
template <class T>
class ExpireContainer {
public:
    ExpireContainer(T item, float ttl) : Item(std::move(item)), _ttl(ttl) {}

    float TTL() const { return _ttl; }
    void Refresh() { _lastTime = Time::Now(); }
    bool IsExpired() const { return Time::Now() >= _lastTime + _ttl; }

    T Item;

private:
    float _ttl;
    float _lastTime = 0;
};

}  // namespace Korvane
