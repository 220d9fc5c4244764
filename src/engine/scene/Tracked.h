#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// Tells whether one `Tracked` is still there, without touching it.
class Lifetime {
public:
    bool IsAlive() const { return _generation != 0 && _generations[_slot] == _generation; }
    bool operator==(const Lifetime&) const = default;

private:
    friend class Tracked;

    static Lifetime Begin();
    void End() const;

    static inline std::uint32_t* _generations = nullptr;

    std::uint32_t _slot = 0;
    std::uint32_t _generation = 0;
};

/// Base of everything that a `Ref` can point to and that can own a callback: objects, components, assets, tweens,
/// and any plain class that needs either.
class Tracked {
public:
    Tracked() : _life(Lifetime::Begin()) {}
    virtual ~Tracked() { Expire(); }

    /// A copy is another individual: handles to the original do not follow it.
    Tracked(const Tracked&) : Tracked() {}
    // Assigning copies nothing, so it is safe on itself. NOLINTNEXTLINE(bugprone-unhandled-self-assignment)
    Tracked& operator=(const Tracked&) { return *this; }

    Lifetime Life() const { return _life; }

    /// How log messages name this.
    virtual std::string Path() const { return {}; }

protected:
    /// Makes every handle read null ahead of the destructor.
    void Expire() {
        if (_life.IsAlive()) _life.End();
    }

private:
    friend class Copier;

    Lifetime _life;
    mutable Tracked* _copy = nullptr;
};

}  // namespace Engine
