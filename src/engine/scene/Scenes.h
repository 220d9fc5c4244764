#pragma once

#include <memory>
#include <string>

#include "engine/scene/Signal.h"

namespace Engine {

enum class LoadMode {
    /// Destroys all that is not kept across scenes, and becomes the active scene.
    Single,
    /// Adds its objects to the active scene.
    Additive,
};

/// A scene load under way.
struct SceneLoad {
    std::string Name;
    LoadMode Mode = LoadMode::Single;
    /// 0.9 once the scene has been read, 1 when it is in.
    float Progress = 0;
    bool IsDone = false;
    /// Done, but the scene was missing or broken, and the one before goes on.
    bool Failed = false;
};

/// Loads the scenes of content/Scenes by name. Scenes only change between frames, in the order asked for.
/// A scene that is missing or broken logs an error and leaves the present one running.
class Scenes {
public:
    /// The scene is in at the beginning of the next frame.
    static void Load(std::string name, LoadMode mode = LoadMode::Single);

    /// Reads the scene before the next frame and brings it in before the one after.
    static std::shared_ptr<const SceneLoad> LoadAsync(std::string name, LoadMode mode = LoadMode::Single);
    /// Reads the scene now, so that a later load of it has only to bring it in. For a wait that something covers.
    static void ReadAhead(const std::string& name);

    static const std::string& ActiveName();
    static bool Exists(const std::string& name);
    static bool IsLoading();

    /// Sent after a scene's creation steps and before its start steps.
    static Signal<const std::string&, LoadMode>& Loaded();

private:
    friend class Runtime;

    static void AdvanceLoads();
    static bool Activate(const SceneLoad& load);
};

}  // namespace Engine
