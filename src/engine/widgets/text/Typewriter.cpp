/*
 * Reveals a label's text by raising its count of visible characters with the time elapsed. Restart
 * zeroes both and enables the component, and OnFrame counts up until it calls Finish. OnDisable
 * lifts the limit, so an interrupted run also leaves the whole text showing.
 */
#include "engine/widgets/text/Typewriter.h"

#include "engine/scene/Time.h"
#include "engine/widgets/text/Label.h"

namespace Engine {

void Typewriter::Describe(Fields<Typewriter>& fields) {
    fields.Add("CharactersPerSecond", &Typewriter::CharactersPerSecond);
    fields.Add("EndDelay", &Typewriter::EndDelay);
    fields.Add("Unscaled", &Typewriter::Unscaled);
    fields.Add("OnFinished", &Typewriter::Finished);
    fields.Handler("Restart", &Typewriter::Restart);
    fields.Handler("Finish", &Typewriter::Finish);
}

void Typewriter::Restart() {
    _elapsed = 0;
    Object().Get<Label>()->VisibleCharacters = 0;
    SetEnabled(true);
}

void Typewriter::Finish() {
    if (!IsEnabled()) return;
    // Disabled before the dispatch, so a handler that calls Restart is not undone.
    SetEnabled(false);
    Finished.Dispatch();
}

void Typewriter::OnDisable() { Object().Get<Label>()->VisibleCharacters.reset(); }

void Typewriter::OnFrame() {
    Label& label = *Object().Get<Label>();
    _elapsed += Unscaled ? Time::UnscaledDelta() : Time::Delta();
    label.VisibleCharacters = static_cast<int>(_elapsed * CharactersPerSecond);
    if (_elapsed >= Share(label.CharacterCount(), CharactersPerSecond) + EndDelay) Finish();
}

}  // namespace Engine
