/*
 * Checks how a camera maps points between world and screen, and when a component hears that its
 * object came into or left view.
 */
#include "engine/render/Camera.h"

#include "engine/render/Renderer.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

class Lookout : public Component {
public:
    std::string Heard;

private:
    void OnBecameVisible() override { Heard += '+'; }
    void OnBecameInvisible() override { Heard += '-'; }
};

TEST_F(CameraTest, MapsBetweenWorldAndScreen) {
    Spawn("Camera: {}");
    EXPECT_FALSE(Camera::Main());
    Spawn("{tag: MainCamera, position: [10, 0], Camera: {OrthographicSize: 16}}");
    // A size of 16 puts 32 units on 960 pixels, 30 to a unit, and the left edge is at x 1: (14.5 -
    // 1) * 30 = 405 and (-8 + 16) * 30 = 240.
    EXPECT_EQ(Camera::Main()->ScreenToWorld({0, 960}), Vec2(1, 16));
    EXPECT_EQ(Camera::Main()->WorldToScreen({14.5, -8}), Vec2(405, 240));
}

TEST_F(CameraTest, VisibilityFollowsBoundsLayersAndEnabling) {
    Spawn("Camera: {}");
    const auto enemy = Spawn("{position: [0, 20.3], SpriteRenderer: {Sprite: Test/Quarters}}");
    const auto lookout = enemy->Add<Lookout>();
    const auto renderer = enemy->Get<Renderer>();
    // The sprite reaches 1 unit from its centre, so its lower edge moves from 19.3 to 19.1 and
    // crosses the top of the view. Starting out of sight sends no notice.
    const std::pair<std::function<void()>, const char*> steps[] = {
        {[] {}, ""},
        {[&] {
             enemy->SetPosition({0, 20.1f});
         },
         "+"},
        {[&] { renderer->SetEnabled(false); }, "-"},
        {[&] { renderer->SetEnabled(true); }, "+"},
        {[&] { enemy->SetLayer(Layers::Named("UI")); }, "-"},
    };
    for (const auto& [change, heard] : steps) {
        change();
        RunFrames(2);
        EXPECT_EQ(std::exchange(lookout->Heard, {}), heard);
    }
}

}  // namespace
}  // namespace Engine
