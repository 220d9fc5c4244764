#pragma once

namespace Engine {

/// Counts the instances of `Kind` that are alive, for the tools that look for leaks. As a member it costs no space and
/// one addition. The count spans every game of the process, so it lives outside State.
template <class Kind>
class LiveCount {
public:
    LiveCount() noexcept { ++Counter(); }
    LiveCount(const LiveCount&) noexcept { ++Counter(); }
    LiveCount& operator=(const LiveCount&) noexcept = default;
    ~LiveCount() { --Counter(); }

    static long Now() { return Counter(); }

private:
    static long& Counter() {
        static long count = 0;
        return count;
    }
};

}  // namespace Engine
