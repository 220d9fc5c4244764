#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "playtest/Driver.h"

namespace Playtest {

struct PictureOptions {
    /// Empty for no pictures.
    std::filesystem::path Folder;
    /// Game seconds between two.
    float Interval = 15;
};

/// How one attempt at a level went.
struct FlightReport {
    /// The length of each entry of `HealthLost`, in game seconds.
    static constexpr float Stretch = 15;

    std::string Scene;
    bool IsVictory = false;
    float Seconds = 0;
    float BossSeconds = 0;
    float KillPercentage = 0;
    int Stars = 0;
    int Materia = 0;
    int Components = 0;
    float MaxHealth = 0;
    /// What the ship's main guns deal in a second if every shot hits.
    float Firepower = 0;
    std::vector<float> HealthLost;

    /// Scene, result, seconds, kills, stars and materia, then the rest, on one line.
    std::string Summary() const;
};

/// Flies the running level on autopilot until its end dialog is called for. Throws a Failure if it never ends.
/// The pictures' names begin with `title`.
FlightReport FlyToTheEnd(Driver& driver, const PictureOptions& pictures, const std::string& title);

}  // namespace Playtest
