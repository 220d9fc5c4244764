/*
 * Checks that a RestWhenIdle component caps the frame rate, where 0 means no cap, once the window
 * has been quiet long enough, and only while the component is enabled and its object exists.
 */
#include "engine/render/RestWhenIdle.h"

#include "engine/platform/FramePacing.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using RestWhenIdleTest = EngineTest;

TEST_F(RestWhenIdleTest, SlowsAQuietWindowOnlyWhileItsSceneLasts) {
    EXPECT_EQ(FramePacing::MostFramesPerSecond(100), 0);

    const auto menu = Spawn("RestWhenIdle: {FramesPerSecond: 12, AfterSeconds: 3}");
    EXPECT_EQ(FramePacing::MostFramesPerSecond(2.9f), 0);
    EXPECT_EQ(FramePacing::MostFramesPerSecond(3), 12);

    menu->Get<RestWhenIdle>()->SetEnabled(false);
    EXPECT_EQ(FramePacing::MostFramesPerSecond(100), 0);
    menu->Get<RestWhenIdle>()->SetEnabled(true);
    menu->Destroy();
    // Destruction takes hold in a frame; disabling needed none.
    RunFrames();
    EXPECT_EQ(FramePacing::MostFramesPerSecond(100), 0);
}

}  // namespace
}  // namespace Engine
