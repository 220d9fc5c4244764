#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Callback.h"

namespace Engine {

enum class ServiceStatus { Success, NotSignedIn, Unreachable };

/// Whether a saved game may come from a copy kept on the device.
enum class DataSource { ReadCacheOrNetwork, ReadNetworkOnly };

/// Which of two versions of a saved game is kept.
enum class ConflictResolution { LongestPlaytime, Original, Unmerged, Manual, LastKnownGood, MostRecentlySaved };

/// A saved game that has been opened.
struct SavedGame {
    std::string Name;
    /// When it was last committed, from any device; nothing if it never was.
    std::optional<std::filesystem::file_time_type> LastModified{};
};

/// One step of the review flow: empty until the service has answered.
using ReviewOperation = std::shared_ptr<const std::optional<ServiceStatus>>;

/// Asks the player to review the game.
class ReviewManager {
public:
    ReviewOperation RequestReviewFlow() const;
    ReviewOperation LaunchReviewFlow() const;
};

/// The player's account, with its saved games. A folder stands in for the online service; without one, signing in
/// fails. No request is answered at once: answers come at the beginning of a later frame, in the order of asking.
class GameServices {
public:
    static void UseFolder(std::filesystem::path folder);
    /// Logs every request.
    static void EnableDebugLog();

    static void SignIn(Callback<bool> onAnswer);
    static bool IsSignedIn();

    /// A folder has no cache and keeps one version, the last written: the other version of a conflict is the game's
    /// own record on the device, which only the game can read, and so the game resolves it by `conflicts`.
    static void Open(std::string name, DataSource source, ConflictResolution conflicts,
                     Callback<ServiceStatus, const SavedGame&> onAnswer);
    /// A saved game that was never committed has no bytes. Nor has one that is no file at all, or far too large for
    /// one: it is set aside beside itself, as NAME.damaged, and never read.
    static void Read(const SavedGame& game, Callback<ServiceStatus, const std::optional<std::string>&> onAnswer);
    static void Commit(const SavedGame& game, const std::string& bytes, Callback<ServiceStatus> onAnswer);

    /// Empty where there is no service to ask.
    static std::optional<ReviewManager> Reviews();

    /// The frame loop calls this.
    static void DeliverAnswers();
};

}  // namespace Engine
