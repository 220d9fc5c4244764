/*
 * Plays an online account with a folder on disk. Sign-in does its work when its answer is
 * delivered; the other requests do theirs at once and queue only the outcome, which may be out of
 * date by delivery. Callbacks run from DeliverAnswers alone. The folder has to be set before
 * sign-in is delivered, and sign-in delivered before other requests can succeed.
 */
#include "engine/platform/GameServices.h"

#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/scene/State.h"

namespace Engine {

namespace {

struct ServicesState {
    std::filesystem::path Folder;
    bool SignedIn = false;
    bool DebugLog = false;
    std::vector<std::function<void()>> Answers;
};

ServicesState& Current() { return State<ServicesState>(); }

void AnswerLater(std::function<void()> answer) { Current().Answers.push_back(std::move(answer)); }

std::filesystem::path FileOf(const SavedGame& game) { return Current().Folder / game.Name; }

/// Does the work of a request that needs the account.
ServiceStatus Serve(std::string_view request, const std::function<void()>& work = {}) {
    if (Current().DebugLog) Log::Info("Game services: {}", request);
    // A request made right after SignIn, before its answer is delivered, still ends here.
    if (!Current().SignedIn) return ServiceStatus::NotSignedIn;
    try {
        // The folder may have disappeared since sign-in.
        if (!std::filesystem::is_directory(Current().Folder)) return ServiceStatus::Unreachable;
        // Review steps bring no work, and calling an empty function would throw.
        if (work) work();
        return ServiceStatus::Success;
    } catch (const std::system_error& error) {
        // Errors from Files and from std::filesystem both derive from system_error; other
        // exceptions pass through to whoever made the request.
        Log::Warning("Game services: {}", error.what());
        return ServiceStatus::Unreachable;
    }
}

ReviewOperation BeginReviewStep(std::string_view request) {
    const auto operation = std::make_shared<std::optional<ServiceStatus>>();
    // Serve runs now, while the capture is being made; only storing its status waits. The closure
    // shares ownership, so the caller may drop the operation early.
    AnswerLater([operation, status = Serve(request)] { *operation = status; });
    return operation;
}

}  // namespace

ReviewOperation ReviewManager::RequestReviewFlow() const { return BeginReviewStep("request review"); }

ReviewOperation ReviewManager::LaunchReviewFlow() const { return BeginReviewStep("launch review"); }

void GameServices::UseFolder(std::filesystem::path folder) { Current().Folder = std::move(folder); }

void GameServices::EnableDebugLog() { Current().DebugLog = true; }

void GameServices::SignIn(Callback<bool> onAnswer) {
    AnswerLater([onAnswer = std::move(onAnswer)] {
        ServicesState& services = Current();
        std::error_code error;
        // With no folder set this fails quietly, the check below finds no directory, and the
        // answer is false.
        std::filesystem::create_directories(services.Folder, error);
        services.SignedIn = std::filesystem::is_directory(services.Folder, error);
        onAnswer(services.SignedIn);
    });
}

bool GameServices::IsSignedIn() { return Current().SignedIn; }

void GameServices::Open(std::string name, DataSource, ConflictResolution,
                        Callback<ServiceStatus, const SavedGame&> onAnswer) {
    SavedGame game{std::move(name)};
    const ServiceStatus status = Serve("open " + game.Name, [&] {
        std::error_code error;
        // A game that was never committed has no time to read, so LastModified stays empty and the
        // status is still Success.
        if (const auto time = std::filesystem::last_write_time(FileOf(game), error); !error) game.LastModified = time;
    });
    AnswerLater([status, game = std::move(game), onAnswer = std::move(onAnswer)] { onAnswer(status, game); });
}

void GameServices::Read(const SavedGame& game, Callback<ServiceStatus, const std::optional<std::string>&> onAnswer) {
    std::optional<std::string> bytes;
    const ServiceStatus status = Serve("read " + game.Name, [&] {
        const std::filesystem::path file = FileOf(game);
        try {
            bytes = Files::Read(file);
        } catch (const Files::NotAStoredFile& refused) {
            // Waiting on a pipe or filling the memory from a device would end the game; out of the way, it is harmless.
            std::filesystem::path kept = file.string() + ".damaged";
            // Looks at the link itself, so that a dangling one also counts as taken and is not
            // overwritten by the rename. With NAME.damaged present, NAME.damaged.1 is tried next,
            // then NAME.damaged.2.
            for (int number = 1; std::filesystem::exists(std::filesystem::symlink_status(kept)); ++number)
                kept = file.string() + ".damaged." + std::to_string(number);
            // Once moved, the request succeeds with no bytes, just as for a game never committed.
            // If the move fails, Serve reports Unreachable.
            std::filesystem::rename(file, kept);
            Log::Warning("Game services: {}; it is set aside as {}", refused.what(), kept.string());
        }
    });
    AnswerLater([status, bytes = std::move(bytes), onAnswer = std::move(onAnswer)] { onAnswer(status, bytes); });
}

void GameServices::Commit(const SavedGame& game, const std::string& bytes, Callback<ServiceStatus> onAnswer) {
    // A failed write throws, which Serve turns into Unreachable.
    const ServiceStatus status = Serve("commit " + game.Name, [&] { Files::WriteAtomically(FileOf(game), bytes); });
    AnswerLater([status, onAnswer = std::move(onAnswer)] { onAnswer(status); });
}

std::optional<ReviewManager> GameServices::Reviews() {
    return Current().Folder.empty() ? std::nullopt : std::optional(ReviewManager());
}

void GameServices::DeliverAnswers() {
    // The queue is taken out before it runs, because a callback may make new requests. Those go
    // into the emptied queue and wait for the next call, leaving this loop's vector untouched.
    for (const auto& answer : std::exchange(Current().Answers, {})) answer();
}

}  // namespace Engine
