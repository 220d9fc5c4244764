/*
 * Sways its object along its Right axis, on top of whatever else moves it. The sine sets the
 * sideways speed, not the position, and OffsetForce is its peak.
 */
#include "combat/projectiles/ProjectileSinMover.h"

namespace Korvane {

void ProjectileSinMover::Describe(Fields<ProjectileSinMover>& fields) {
    fields.Add("TimeOffset", &ProjectileSinMover::TimeOffset);
    fields.Add("OffsetForce", &ProjectileSinMover::OffsetForce);
}

void ProjectileSinMover::OnStart() { TimeOffset *= Random::Value(); }

void ProjectileSinMover::OnFrame() {
    Object().Translate(Object().Right() * (std::sin(Time::Now() + TimeOffset) * OffsetForce * Time::Delta()));
}

}  // namespace Korvane
