/*
 * Keeps the enabled listeners in the order they were enabled, so that the ear falls back to the
 * one before when the latest is disabled.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/State.h"

namespace Engine {
namespace {

struct Listeners {
    std::vector<Ref<AudioListener>> Enabled;
};

}  // namespace

Vec2 AudioListener::EarPosition() {
    const auto& enabled = State<Listeners>().Enabled;
    return enabled.empty() ? Vec2(0) : enabled.back()->Object().Position();
}

void AudioListener::OnEnable() { State<Listeners>().Enabled.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(State<Listeners>().Enabled, Ref(this)); }

}  // namespace Engine
