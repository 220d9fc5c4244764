/*
 * Runs one phase of a fight as a repeating list of attacks, each a spell of fire and then a rest.
 * Phases are siblings, and beginning one ends those before it.
 */
#include "combat/bosses/AttackPattern.h"

#include <algorithm>

#include "combat/guns/GunBase.h"
#include "engine/content/Fields.h"

namespace Korvane {

void AttackPattern::Attack::Describe(Fields<Attack>& fields) {
    fields.Add("Guns", &Attack::Guns);
    fields.Add("Fire", &Attack::Fire);
    fields.Add("Rest", &Attack::Rest);
}

void AttackPattern::Describe(Fields<AttackPattern>& fields) {
    fields.Add("Attacks", &AttackPattern::_attacks);
    fields.Add("Delay", &AttackPattern::_delay);
    fields.Add("OnBegin", &AttackPattern::_onBegin);
    fields.Handler("Begin", &AttackPattern::Begin);
}

void AttackPattern::Begin() {
    // `End` sets the same flag, so a phase that was overtaken by a later one can't begin
    // afterwards.
    if (std::exchange(_isSpent, true)) return;
    _hasBegun = true;
    // Phases are siblings, in the order of the fight.
    for (int i = 0; i < Object().SiblingIndex(); ++i) {
        if (const auto earlier = Object().Parent()->Child(i).Get<AttackPattern>()) earlier->End();
    }
    _onBegin();
    StartRoutine(Run());
}

void AttackPattern::End() {
    _isSpent = true;
    // Stopped first, so that the routine can't order fire again. It may be cut off in the middle
    // of an attack, so the guns are then told to cease here.
    StopAllRoutines();
    for (const Attack& attack : _attacks) CommandGuns(attack.Guns, &GunBase::HoldFire);
}

Routine AttackPattern::Run() {
    co_await Seconds(_delay);
    const auto isArmed = [](const Attack& attack) {
        return std::ranges::any_of(attack.Guns, [](const auto& gun) { return bool(gun); });
    };
    // Checked before each pass, because disarmed attacks are skipped without waiting: with none
    // armed, the loop would spin without ever yielding. Two attacks of 2 seconds' fire and 1 of
    // rest repeat every 6 seconds, or every 3 once one has lost its guns.
    while (std::ranges::any_of(_attacks, isArmed)) {
        for (const Attack& attack : _attacks) {
            if (!isArmed(attack)) continue;
            CommandGuns(attack.Guns, &GunBase::Fire);
            co_await Seconds(attack.Fire);
            CommandGuns(attack.Guns, &GunBase::HoldFire);
            co_await Seconds(attack.Rest);
        }
    }
}

}  // namespace Korvane
