/*
 * Plays its sound as the component starts and sends OnAppearedSignal once _appearDelay has passed,
 * so a listener must be added before then.
 */
#include "flow/level/Warper.h"

#include "engine/audio/AudioSource.h"

namespace Korvane {

void Warper::Describe(Fields<Warper>& fields) {
    fields.Add("_appearDelay", &Warper::_appearDelay);
    fields.Add("_sound", &Warper::_sound);
}

Ref<Warper> Warper::Create(Ref<Template> original, Vec2 worldPoint) {
    return Instantiate(original, worldPoint)->Get<Warper>();
}

void Warper::OnStart() {
    _sound->Play();
    CallAfter(_appearDelay, [this] { OnAppearedSignal.Dispatch(); });
}

}  // namespace Korvane
