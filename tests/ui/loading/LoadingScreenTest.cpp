/*
 * Checks that the loading screen outlives a change of scene, keeps taps from what lies behind it,
 * and fades in before its effects start. The fixture adds the screen to the running scene, and the
 * tests steer it through its single instance.
 */
#include "ui/loading/LoadingScreen.h"

#include "engine/scene/Scenes.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/controls/Toggle.h"
#include "support/InterfaceTest.h"
#include "support/ServicesTest.h"

namespace Korvane {
namespace {

class LoadingScreenTest : public WithServices<InterfaceTest> {
protected:
    LoadingScreenTest() {
        Scenes::Load("LoadingScreen", LoadMode::Additive);
        RunFrames();
    }

    static float Alpha() { return The<Widget>("LoadingScreen")->Alpha; }
    static bool EffectsAreOn() { return bool(World::Find("LoadingScreen/Rings")); }
};

TEST_F(LoadingScreenTest, OutlivesScenesAndBlocksThemUntilHidden) {
    LoadScene("Gallery");
    Tap("Assist");
    EXPECT_FALSE(The<Toggle>("Assist")->Value());
    LoadingScreen::Instance()->Hide();
    Tap("Assist");
    EXPECT_TRUE(The<Toggle>("Assist")->Value());

    LoadingScreen::Instance()->Release();
    RunSeconds(1);
    EXPECT_FALSE(LoadingScreen::Instance());
}

TEST_F(LoadingScreenTest, FadesInBeforeItsEffectsUnlessShownAtOnce) {
    const auto screen = LoadingScreen::Instance();
    for (const bool atOnce : {false, true}) {
        // Hiding first makes each round begin the fade from nothing.
        screen->Hide();
        screen->Show();
        RunSeconds(0.15f);
        // Half the opacity after 0.15 seconds means a fade of about 0.3, so 0.2 more completes it.
        // When shown at once, the screen has a single frame to get there.
        EXPECT_NEAR(Alpha(), 0.5f, 0.1f);
        EXPECT_FALSE(EffectsAreOn());

        if (atOnce) screen->ShowImmidiate();
        RunSeconds(atOnce ? FrameTime : 0.2f);
        EXPECT_EQ(Alpha(), 1);
        EXPECT_TRUE(EffectsAreOn());
    }
}

}  // namespace
}  // namespace Korvane
