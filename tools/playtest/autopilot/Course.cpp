/*
 * Scores places the ship could fly to and returns the best as a course. ChooseCourse builds one
 * Judge for the glance, which first sorts the hazards by the stretch of time in which the ship
 * could meet them. Each candidate place is then rated by its appeal (targets, pickups, closeness
 * to a home spot) less its weighted danger, found by flying a copy of the hand there. The Judge
 * keeps a reference to the glance, so the glance must outlive it.
 */
#include "playtest/autopilot/Course.h"

#include <array>
#include <limits>

namespace Playtest {

using namespace Engine;

namespace {

constexpr float ShipRadius = 1.05f;
constexpr float ShotSpeed = 34;
/// A course is judged in stretches of time that end at these moments.
constexpr std::array Moments{0.12f, 0.3f, 0.55f, 0.85f, 1.2f};
// The longest stretch is 0.35 s, so a step is at most about 0.058 s. That stays under
// Hand::SecondsToSettle (0.07 s); a longer step would carry the simulated hand past its goal.
constexpr int StepsPerStretch = 6;
constexpr std::array Strides{0.7f, 1.5f, 2.6f, 4.f, 6.f, 9.f};
constexpr int Bearings = 16;
constexpr float LongestStride = Strides.back();

// What each thing counts for, against a target in the line of fire.
constexpr float DangerWeight = 6;
constexpr float PickupWeight = 0.3f;
constexpr float HomeWeight = 1.1f;
constexpr float TravelWeight = 0.012f;
constexpr float ChangeOfMindWeight = 0.03f;

// Is 1 at distance 0, 0.5 where the distance equals the width, and never quite 0.
float Bell(float distance, float width) { return 1 / (1 + distance * distance / (width * width)); }

float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    return Distance(point, from + line * Clamp01(Share(Dot(point - from, line), SquaredLength(line))));
}

float DistanceBetweenLines(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    if (c == d) return DistanceToLine(c, a, b);
    // Each line's ends must lie strictly on opposite sides of the other. Lines that merely touch
    // give a product of 0 and are settled by the end distances below.
    const bool cross = Cross(b - a, c - a) * Cross(b - a, d - a) < 0 && Cross(d - c, a - c) * Cross(d - c, b - c) < 0;
    if (cross) return 0;
    return std::min(
        {DistanceToLine(a, c, d), DistanceToLine(b, c, d), DistanceToLine(c, a, b), DistanceToLine(d, a, b)});
}

/// The gap between the hazard and a ship that flies from `from` to `to` between those two moments.
float Gap(const Hazard& hazard, Vec2 from, Vec2 to, float begin, float end) {
    // Taking the hazard's own motion off the ship's path lets the hazard stand still. With a shot
    // at (0, 10) falling at 10 and a ship resting at (0, 0), the stretch from 0.3 to 0.55 s
    // becomes a path from (0, 3) to (0, 5.5), 4.5 away before the radii come off. A negative
    // result means overlap.
    return DistanceBetweenLines(from - hazard.Velocity * begin, to - hazard.Velocity * end, hazard.From, hazard.To) -
           hazard.Radius - ShipRadius;
}

class Judge {
public:
    Judge(const Glance& seen, const Hand& hand, const Rect& room)
        : _seen(seen), _hand(hand), _ship(hand.Position), _room(room) {
        float begin = 0;
        for (std::size_t i = 0; i < Moments.size(); begin = Moments[i++]) {
            // A gap shrinks by no more than the ship moves, so hazards beyond this cannot count in
            // Danger. For the first stretch it is 2.88 + 0.634, about 3.5.
            const float reach = std::min(LongestStride, Hand::TopSpeed * Moments[i]) + Berth(Moments[i]);
            for (const Hazard& hazard : seen.Hazards) {
                // A beam with a delay of 0.5 s is ignored in the stretches ending at 0.12 and 0.3
                // s, and counts from the one ending at 0.55 s.
                const bool hurtsByThen = hazard.Delay <= Moments[i];
                if (hurtsByThen && Gap(hazard, _ship, _ship, begin, Moments[i]) < reach) _near[i].push_back(hazard);
            }
        }
    }

    float Danger(Vec2 goal) const {
        Hand hand = _hand;
        float danger = 0;
        float begin = 0;
        for (std::size_t i = 0; i < Moments.size(); begin = Moments[i++]) {
            const float end = Moments[i];
            const Vec2 from = hand.Position;
            for (int step = 0; step < StepsPerStretch; ++step) hand.MoveTowards(goal, (end - begin) / StepsPerStretch);
            const Vec2 to = hand.Position;
            // What is further off in time can still be dodged, or shot.
            const float urgency = Bell(begin, 0.35f);
            for (const Hazard& hazard : _near[i]) {
                const float closeness = 1 - Gap(hazard, from, to, begin, end) / Berth(end);
                if (closeness <= 0) continue;
                // Half a berth away costs 0.1 and a near touch almost 0.4, but contact jumps to 1,
                // so grazing is much cheaper than being hit. Deeper overlap rises slowly to the
                // cap of 2.
                const float hit = closeness < 1 ? 0.4f * closeness * closeness : std::min(0.9f + 0.1f * closeness, 2.f);
                danger += hazard.Harm * urgency * hit;
            }
        }
        return danger;
    }

    float Appeal(Vec2 goal) const {
        // Home is in the middle, 17% of the way up the room. Straying is measured in shares of the
        // room and costs far more upwards than sideways: about 1.5 at the top edge, 0.11 at a
        // side.
        const Vec2 home{_room.Center().x, Lerp(_room.Min.y, _room.Max.y, 0.17f)};
        const Vec2 astray = (goal - home) / _room.Size();
        return Aim(goal) + PickupWeight * Gain(goal) - TravelWeight * Distance(goal, _ship) -
               HomeWeight * (2 * astray.y * astray.y + 0.4f * astray.x * astray.x);
    }

private:
    /// The room to leave around a hazard. Guesses get worse with time.
    static float Berth(float time) { return 0.55f + 0.7f * time; }

    float Aim(Vec2 goal) const {
        const float arrival = Distance(goal, _ship) / Hand::TopSpeed;
        float best = 0;
        float all = 0;
        for (const Mark& target : _seen.Targets) {
            const float range = target.Position.y + target.Velocity.y * arrival - goal.y;
            if (range < target.Radius + ShipRadius) continue;
            // A target coming down at 10 closes at 44, so a range of 22 takes 0.5 s. The floor of
            // half the shot speed keeps the divisor positive for targets that climb away fast.
            const float flight = range / std::max(ShotSpeed - target.Velocity.y, ShotSpeed / 2);
            const float miss = target.Position.x + target.Velocity.x * (arrival + flight) - goal.x;
            // The narrow bell rewards a real line-up; the wide one still gives a slope to follow
            // when the target is far to the side.
            const float lineUp = 0.65f * Bell(miss, 0.4f + target.Radius / 2) + 0.35f * Bell(miss, 7);
            // The lowest are the first to get away, and the nearest the easiest to hit.
            const float rank = 1.4f - 0.6f * InverseLerp(_room.Min.y, _room.Max.y, target.Position.y);
            const float value = target.Worth * lineUp * rank * (0.6f + 0.4f * Bell(flight, 0.6f));
            best = std::max(best, value);
            all += value;
        }
        return best + 0.1f * std::min(all - best, 3.f);
    }

    float Gain(Vec2 goal) const {
        const float arrival = Distance(goal, _ship) / Hand::TopSpeed;
        float best = 0;
        float all = 0;
        for (const Mark& pickup : _seen.Pickups) {
            const float distance = Distance(goal, pickup.Position + pickup.Velocity * arrival);
            const float value = pickup.Worth * (Bell(distance, 1.2f) + Bell(distance, 7));
            best = std::max(best, value);
            all += value;
        }
        return best + 0.15f * std::min(all - best, 6.f);
    }

    const Glance& _seen;
    Hand _hand;
    Vec2 _ship;
    Rect _room;
    /// For each stretch of time, the hazards that the ship could meet in it.
    std::array<std::vector<Hazard>, Moments.size()> _near;
};

}  // namespace

Course ChooseCourse(const Glance& seen, const Hand& ship, Vec2 previous, const Rect& room) {
    const Judge judge(seen, ship, room);
    const Vec2 here = ship.Position;
    Course best;
    float bestScore = std::numeric_limits<float>::lowest();
    const auto consider = [&](Vec2 place, float reluctance) {
        const Vec2 goal = glm::clamp(place, room.Min, room.Max);
        const float appeal = judge.Appeal(goal) - reluctance;
        // Danger is never negative, so appeal alone is the highest score possible. Places that
        // cannot win skip the costly simulation, and ties keep the earlier place.
        if (appeal <= bestScore) return;
        const float danger = judge.Danger(goal);
        if (appeal - DangerWeight * danger <= bestScore) return;
        bestScore = appeal - DangerWeight * danger;
        best = {goal, danger};
    };

    // The old goal pays no reluctance. It is cut to the longest stride because the Judge gathered
    // hazards only for that reach.
    consider(here + ClampLength(previous - here, LongestStride), 0);
    consider(here, ChangeOfMindWeight);
    for (const float stride : Strides) {
        for (int i = 0; i < Bearings; ++i)
            consider(here + Rotated({stride, 0}, 360.f * i / Bearings), ChangeOfMindWeight);
    }
    return best;
}

}  // namespace Playtest
