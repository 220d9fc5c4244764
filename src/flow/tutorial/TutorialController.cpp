/*
 * Runs the tutorial as a chain of waits. Initialize hides the HUD and has the welcome typed after
 * a delay; OnInroMsgDone fades the panel out, and the end of that fade starts Teach, which awaits
 * the parts of the lesson in turn. Rounds of drones are tracked in _dronesLeft, which kill
 * callbacks lower and FightDrones checks in each frame. The flight home ends the level and records
 * the tutorial as completed.
 */
#include "flow/tutorial/TutorialController.h"

#include <fmt/format.h>

#include "combat/enemies/EnemyBase.h"
#include "combat/ship/Ship.h"
#include "combat/ship/ShipController.h"
#include "core/records/SaveData.h"
#include "core/settings/Localizer.h"
#include "core/timers/TimerManager.h"
#include "core/utils/WidgetUtils.h"
#include "engine/effects/EffectSettings.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Typewriter.h"
#include "engine/widgets/tweeners/Tweeners.h"
#include "flow/level/GameController.h"
#include "flow/stage/ScrollableController.h"
#include "ui/hud/ShipUIController.h"
#include "ui/lobby/StoryNotificationView.h"

namespace Korvane {

void TutorialController::Describe(Fields<TutorialController>& fields) {
    fields.Add("IntroPanel", &TutorialController::IntroPanel);
    fields.Add("Typer", &TutorialController::Typer);
    fields.Add("UIDelay", &TutorialController::UIDelay);
    fields.Add("DronePrefab", &TutorialController::DronePrefab);
    fields.Add("DronesYPos", &TutorialController::DronesYPos);
    fields.Add("DronesShieldDelay", &TutorialController::DronesShieldDelay);
    fields.Add("FirstWaveAmount", &TutorialController::FirstWaveAmount);
    fields.Add("SecondWaveAmount", &TutorialController::SecondWaveAmount);
    fields.Add("Scroller", &TutorialController::Scroller);
    fields.Add("EndGameScrollPos", &TutorialController::EndGameScrollPos);
    fields.Add("IntroMessageDelay", &TutorialController::IntroMessageDelay);
    fields.Handler("OnInroMsgDone", &TutorialController::OnInroMsgDone);
    // IntroduceHud calls these handlers by names it puts together from a message number, so a name
    // changed here must still match that pattern.
    fields.Handler("OnTutorialNotification2", &TutorialController::OnTutorialNotification2);
    fields.Handler("OnTutorialNotification3", &TutorialController::OnTutorialNotification3);
    fields.Handler("OnTutorialNotification4", &TutorialController::OnTutorialNotification4);
    fields.Handler("OnTutorialNotification5", &TutorialController::OnTutorialNotification5);
    fields.Handler("OnTutorialNotification6", &TutorialController::OnTutorialNotification6);
    fields.Handler("OnTutorialNotification7", &TutorialController::OnTutorialNotification7);
}

void TutorialController::Initialize(const std::vector<Ref<Ship>>& ships) {
    // Needs at least one ship, as at() throws on an empty list. Only the first takes part in the
    // script.
    _ship = ships.at(0);
    _uiController = World::FindComponent<ShipUIController>(Search::IncludeInactive);
    _uiController->Hide();
    IntroPanel->SetActive(true);
    TimerManager::CreateAndStart({this, &TutorialController::TypeIntro}, IntroMessageDelay);
}

void TutorialController::TypeIntro() {
    Typer->Object().SetActive(true);
    Typer->Object().Get<Label>()->SetText(Localizer::GetForPointer("TutorialIntro0"));
    Typer->Restart();
}

void TutorialController::OnInroMsgDone() {
    const auto fade = IntroPanel->Get<AlphaTweener>();
    // Set before the fade starts, so that its end cannot go unheard. The lesson begins only when
    // the panel is gone.
    fade->Finished.Set(this, [this] {
        IntroPanel->SetActive(false);
        StartRoutine(Teach());
    });
    fade->PlayForward();
}

void TutorialController::OnTutorialNotification2() { _uiController->ShowArmor(); }
void TutorialController::OnTutorialNotification3() { _uiController->ShowShield(); }
void TutorialController::OnTutorialNotification4() { _uiController->ShowReactor(); }
void TutorialController::OnTutorialNotification5() { _uiController->ShowSystem1(); }
void TutorialController::OnTutorialNotification6() { _uiController->ShowSystem2(); }
void TutorialController::OnTutorialNotification7() { _uiController->ShowOverheat(); }

// Each round must be shot down before the next is spawned. The lone drone and the first wave never
// get the order to fire; the second wave does.
Routine TutorialController::Teach() {
    co_await IntroduceHud();
    co_await Seconds(2);
    co_await FightDrones(1, Guns::Off, 8);
    co_await FightDrones(FirstWaveAmount, Guns::Off, 9);
    co_await FightDrones(SecondWaveAmount, Guns::On, 10);
    co_await FlyHome();
}

Routine TutorialController::IntroduceHud() {
    co_await Seconds(UIDelay);
    ShowMessage(1, UIDelay);
    co_await Seconds(UIDelay);

    // The pieces are hidden before the HUD as a whole is shown, or they would all be seen at once.
    _uiController->HideElements();
    _uiController->Show();
    // Each message is followed by its piece of the HUD half a second later. With a UIDelay of 2,
    // message 2 comes at 0 seconds, the armor at 0.5, message 3 at 2 and the shield at 2.5.
    for (int message = 2; message <= 6; ++message) {
        ShowMessage(message, UIDelay);
        CallAfter(0.5f, fmt::format("OnTutorialNotification{}", message));
        co_await Seconds(UIDelay);
    }
}

Routine TutorialController::FightDrones(int amount, Guns guns, int message) {
    constexpr float Spacing = 3;
    // Has to hold the full number before the first drone exists, because each kill takes one off.
    _dronesLeft = amount;
    for (int i = 0; i < amount; ++i) {
        // Centres the row on 0: five drones stand at -6, -3, 0, 3 and 6, four at -4.5, -1.5, 1.5
        // and 4.5, and a single one at 0.
        const float x = Spacing * (static_cast<float>(i) - static_cast<float>(amount - 1) / 2);
        SpawnDrone({x, DronesYPos}, {this, [this] { --_dronesLeft; }}, guns);
    }
    ShowMessage(message, DronesShieldDelay);
    while (_dronesLeft > 0) co_await NextFrame();
}

Routine TutorialController::FlyHome() {
    const auto level = GameController::Instance();
    ShowMessage(11, DronesShieldDelay);
    level->SetScrollTimeScale(1, 2);
    // The height is looked at once a second, after the wait, so the flight lasts at least a second
    // and may go a little past the mark.
    do {
        co_await Seconds(1);
    } while (Scroller->Object().Position().y > EndGameScrollPos);

    ShowMessage(12, UIDelay);
    level->SetScrollTimeScale(0, UIDelay);
    co_await Seconds(UIDelay);
    // A last shot may have got the ship after its drone went down.
    if (level->HasLevelEnded()) co_return;

    // The ship is halted and its input cut off before the level ends, so that the player cannot
    // steer it any further.
    _ship->State = Ship::ShipState::Locked;
    _ship->Stop();
    _ship->Controller()->InputAvaialable.SetValue(false);
    level->EndLevel(true);
    // Reached only when the level was still running after the flight; a ship lost before that
    // leaves the tutorial uncompleted.
    SaveData::CompleteTutorial();
}

// Puts up a drone that holds its fire. When the shield delay is over it can be damaged and its
// shield effect is hidden. With Guns::On it is then unlocked and told to fire, which undoes both
// calls made at the start; with Guns::Off it stays quiet until it is shot.
void TutorialController::SpawnDrone(Vec2 pos, Callback<> onKilled, Guns guns) {
    const auto drone = Instantiate(DronePrefab, pos, DronePrefab->Root().LocalRotation())->Get<EnemyBase>();
    drone->HoldFire();
    drone->LockFire();
    drone->OnKillSignal.AddListener(std::move(onKilled));

    const auto dropShield = [drone, guns] {
        drone->ImmuneToDamage = false;
        drone->Object().GetInChildren<EffectSettings>()->SetVisible(false);
        if (guns == Guns::Off) return;
        drone->UnlockFire();
        drone->Fire();
    };
    // The callback is bound to the drone and not to the tutorial, as the drone is all it works on.
    TimerManager::CreateAndStart({drone.Get(), dropShield}, DronesShieldDelay);
}

void TutorialController::ShowMessage(int number, float seconds) {
    StoryNotificationView::StoryNotification note;
    // Number 8 looks up the text "TutorialMessage8".
    note.StringId = fmt::format("TutorialMessage{}", number);
    const auto panel =
        Utils::ShowNotificaion<StoryNotificationView>(Assets::Load<Template>(StoryNotificationView::PrefabPath));
    // Set before Initialize, so that the panel already has its duration when it is given the note.
    panel->ActiveDuration = seconds;
    panel->Initialize(note, {});
}

}  // namespace Korvane
