/*
 * Checks that pictures fit a box and that moving widgets can be redirected, using objects spawned
 * from short text descriptions.
 */
#include "core/utils/WidgetUtils.h"

#include "core/vesklib/WidgetExtensions.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/tweeners/Tweeners.h"
#include "support/EngineTest.h"

namespace Korvane {
namespace {

using WidgetUtilsTest = EngineTest;

TEST_F(WidgetUtilsTest, APictureShrinksIntoItsBoxUndistortedAndNeverGrows) {
    const auto logo = Spawn("Picture: {Sprite: Title/Logo}")->Get<Picture>();
    const Vec2 natural = logo->NaturalSize();
    // The tighter side decides: a box of 0.5 by 0.25 gives 0.25. Returning to 1 in the last case
    // shows that the fit starts from the natural size.
    for (auto [box, scale] : {std::pair{Vec2{0.5f, 2}, 0.5f}, {{0.5f, 0.25f}, 0.25f}, {{2, 2}, 1.f}}) {
        Utils::FitUiSprite(*logo, box.x * natural.x, box.y * natural.y);
        EXPECT_LT(Distance(logo->Size(), natural * scale), 0.01f) << scale;
        EXPECT_EQ(Utils::CopyUISprite(*logo, *SceneObject::Create("Copy"))->Size(), logo->Size());
    }
}

TEST_F(WidgetUtilsTest, ATweenerIsSentOnFromWhereItIs) {
    const auto object = Spawn("PositionTweener: {To: [10, 0], Duration: 1}");
    RunSeconds(0.5f);
    // Half way along, at about (5, 0), the target changes; that point becomes the start to which
    // the reverse later returns.
    WidgetExtensions::ResetTo(*object->Get<PositionTweener>(), {0, 8});
    RunSeconds(1.1f);
    EXPECT_EQ(object->Position(), Vec2(0, 8));
    Utils::PlayTweensReverse(*object);
    RunSeconds(1.1f);
    EXPECT_LT(Distance(object->Position(), {5, 0}), 0.2f);
}

}  // namespace
}  // namespace Korvane
