#pragma once

namespace Engine {

/// How often the window needs drawing while nobody uses it. A scene that shows only a menu can let it rest, so that a
/// game left waiting on its title does not keep a processor busy; the first touch brings the full rate back.
class FramePacing {
public:
    /// From now on, once nothing has come in for `afterSeconds`, frames come `framesPerSecond` a second at most.
    static void AllowRest(int framesPerSecond, float afterSeconds);
    static void ForbidRest();

    /// The most frames a second for a window that has had no input for `quietSeconds`; 0 for no limit.
    static int MostFramesPerSecond(float quietSeconds);
};

}  // namespace Engine
