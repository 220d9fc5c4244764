/*
 * Picks, queues and shows the story notes for a scene. TryShow filters the catalogue and sets a
 * delay on a host component; ShowInTurn then opens the first note and hands the rest on as its
 * close callback. Each panel marks its note as shown while it is filled in, and starts the next
 * one when its closing tween ends. The save therefore decides what a later TryShow leaves out.
 */
#include "ui/lobby/StoryNotificationView.h"

#include "core/events/SignalProvider.h"
#include "core/records/SaveData.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Localizer.h"
#include "core/storage/JsonAssets.h"
#include "core/utils/Utils.h"
#include "core/utils/WidgetUtils.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/input/Modal.h"
#include "engine/widgets/pictures/Picture.h"
#include "engine/widgets/text/Label.h"
#include "flow/map/LocalRoutineRunner.h"

namespace Korvane {
namespace {

constexpr float SingleNoteDelay = 1;
constexpr Vec2 ScaleInLevel{0.75f, 0.75f};

}  // namespace

void StoryNotificationView::StoryNotification::DescribeJson(JsonFields<StoryNotification>& fields) {
    fields.Add("StringId", &StoryNotification::StringId);
    fields.Add("IconId", &StoryNotification::IconId);
    fields.Add("SceneName", &StoryNotification::SceneName);
    fields.Add("InLobby", &StoryNotification::InLobby);
}

void StoryNotificationView::Describe(Fields<StoryNotificationView>& fields) {
    fields.Include<BaseAnimatedDialog>();
    fields.Add("Icon", &StoryNotificationView::Icon);
    fields.Add("IconLabel", &StoryNotificationView::IconLabel);
    fields.Add("TextLabel", &StoryNotificationView::TextLabel);
    fields.Add("CloseBtn", &StoryNotificationView::CloseBtn);
    fields.Add("ActiveDuration", &StoryNotificationView::ActiveDuration);
    fields.Add("LobbyDelay", &StoryNotificationView::LobbyDelay);
    fields.Add("LevelDelay", &StoryNotificationView::LevelDelay);
    fields.Add("_darkBackground", &StoryNotificationView::_darkBackground);
}

// Keeps the notes that match both the scene and the place and are not yet marked in the save. A
// single note waits SingleNoteDelay, 1 second; several wait the panel's own delay, so with the
// defaults two notes start after 10 seconds in a level and after 0 in the lobby.
void StoryNotificationView::TryShow(const std::string& sceneName, bool inLobby) {
    auto notes = LoadCatalogue<std::vector<StoryNotification>>("StoryNotifications");
    std::erase_if(notes, [&](const StoryNotification& note) {
        return note.SceneName != sceneName || note.InLobby != inLobby ||
               SaveData::Instance().IsStoryNotificaionShown(note.StringId);
    });
    const auto prefab = Assets::Find<Template>(PrefabPath);
    if (notes.empty() || !prefab) return;

    // The delays are read from the prefab's own panel, since no note has been opened yet.
    const auto panel = prefab->Root().Get<StoryNotificationView>();
    const float seriesDelay = inLobby ? panel->LobbyDelay : panel->LevelDelay;
    const auto host = LocalRoutineRunner::Create();
    host->CallAfter(notes.size() == 1 ? SingleNoteDelay : seriesDelay, [host, notes] { ShowInTurn(host, notes); });
}

// Needs at least one note, which TryShow ensures and the empty check below keeps true. For notes
// A, B and C it opens A with [B, C] waiting, then B with [C], then C with an empty callback.
void StoryNotificationView::ShowInTurn(Ref<Component> host, std::vector<StoryNotification> notes) {
    // The parentheses matter: with braces the type would be deduced as a vector of two iterators.
    const std::vector rest(notes.begin() + 1, notes.end());
    Callback<> showRest;
    if (!rest.empty()) showRest = {host.Get(), [host, rest] { ShowInTurn(host, rest); }};
    ShowNotification(notes.front(), showRest);
}

void StoryNotificationView::ShowNotification(const StoryNotification& note, Callback<> onClose) {
    // With notes switched off, onClose is dropped uncalled and nothing is marked as shown, so the
    // series ends here and stays unseen.
    if (!GameSettings::ShowStoryNotifications) return;
    Utils::ShowNotificaion<StoryNotificationView>(Assets::Load<Template>(PrefabPath))
        ->Initialize(note, std::move(onClose));
}

void StoryNotificationView::Initialize(const StoryNotification& entry, Callback<> onClose) {
    OnClose = std::move(onClose);
    // One enum name serves twice: Station gives the sprite StationIcon and the text key Station.
    const std::string voice(EnumName(entry.IconId));
    Icon->SetSpriteName(voice + "Icon");
    IconLabel->SetText(Localizer::Get(voice));
    TextLabel->SetText(Localizer::GetForPointer(entry.StringId));
    if (SaveData& save = SaveData::Instance(); !save.IsStoryNotificaionShown(entry.StringId)) {
        save.MarkStoryNotificaionShown(entry.StringId);
    }

    if (Utils::IsLobbyScene()) {
        SignalProvider::OnIngameMenuOpenSignal().Dispatch(Type);
        return;
    }
    // In a level it passes over the fight, and takes nothing from the player.
    if (const auto modal = Object().Get<Modal>()) modal->DestroyComponent();
    Object().SetLocalScale(ScaleInLevel);
    _darkBackground->SetActive(false);
    CloseBtn->Object().SetActive(false);
    CallAfter(ActiveDuration, [this] { Close(); });
}

// OnClose runs only after the closing tween, so the notes of a series do not overlap.
void StoryNotificationView::OnReverseTweenFinished() {
    SignalProvider::OnIngameMenuCloseSignal().Dispatch(Type);
    OnClose();
    BaseAnimatedDialog::OnReverseTweenFinished();
}

}  // namespace Korvane
