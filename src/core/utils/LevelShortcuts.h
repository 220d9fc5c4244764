#pragma once

/// Ways to end the running level at once, for the developer tools.
namespace Korvane::Utils {

/// A victory, in a campaign that from then on counts as started.
void CompleteLevel();
void CompleteLevelWithThreeStars();
void EndLevelLoose();

}  // namespace Korvane::Utils
