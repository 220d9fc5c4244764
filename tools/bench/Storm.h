#pragma once

#include <string>

#include "playtest/Driver.h"

namespace Bench {

/// What a storm run found.
struct StormFigures {
    double HitsPerFrame = 0;
    double MillisecondsPerFrame = 0;
};

/// The storm that both runs play: where everything is and how it moves, the same for a given number of shots.
struct StormPlan {
    static constexpr float Width = 21.6f;
    static constexpr float Height = 38.4f;
    static constexpr int Enemies = 200;
    static constexpr float EnemyRadius = 0.8f;
    static constexpr float ShipRadius = 0.6f;
    static constexpr float ShotRadius = 0.15f;
    static constexpr float ShotSpeed = 20;
    /// How far an enemy strays from its place, and how quickly.
    static constexpr float DriftReach = 1.5f;
    static constexpr float DriftPace = 1.3f;

    static constexpr int WarmUpFrames = 120;
    static constexpr int TimedFrames = 600;

    int Shots = 0;
};

/// The game's own enemies and shots, in a level of nothing else, drawn by no one.
StormFigures StormTheGame(Playtest::Driver& driver, const StormPlan& plan);

/// The same scene as sensors in one Box2D world, with nothing else around it.
StormFigures StormBox2D(const StormPlan& plan);

/// Runs both, or only the game's, and prints their figures.
std::string StormCommand(Playtest::Driver& driver, int shots, bool gameOnly);

}  // namespace Bench
