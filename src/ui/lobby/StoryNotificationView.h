#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/BaseAnimatedDialog.h"
#include "ui/dialogs/MenuType.h"

namespace Engine {
class Button;
class Label;
class Picture;
template <class T>
class JsonFields;
}  // namespace Engine

namespace Korvane {

/// A few words from one of the story's three voices. In the lobby a note waits to be dismissed; in a level it keeps
/// out of the way and closes by itself.
class StoryNotificationView : public BaseAnimatedDialog {
public:
    static constexpr const char* PrefabPath = "UI/StoryNotificationPanel";
    static constexpr MenuType Type = MenuType::StoryNotification;

    enum class StoryIcon { Base, Station, Zembrolt };

    struct StoryNotification {
        static void DescribeJson(JsonFields<StoryNotification>& fields);

        bool operator==(const StoryNotification& other) const { return StringId == other.StringId; }

        /// The key of its text, and what the save remembers it by.
        std::string StringId;
        StoryIcon IconId = StoryIcon::Base;
        std::string SceneName;
        /// Shown in the lobby after that level, rather than in it.
        bool InLobby = false;
    };

    static void Describe(Fields<StoryNotificationView>& fields);

    /// After a short wait, shows that level's notes which the player has not seen, one after another.
    static void TryShow(const std::string& sceneName, bool inLobby);
    static void ShowNotification(const StoryNotification& note, Callback<> onClose);

    Ref<Picture> Icon;
    Ref<Label> IconLabel, TextLabel;
    Ref<Button> CloseBtn;
    /// How long a note stays open in a level.
    float ActiveDuration = 5;
    /// The wait before a series of notes.
    float LobbyDelay = 0;
    float LevelDelay = 10;
    Callback<> OnClose;

    void Initialize(const StoryNotification& entry, Callback<> onClose);

protected:
    void OnReverseTweenFinished() override;

private:
    /// The series is dropped along with `host`.
    static void ShowInTurn(Ref<Component> host, std::vector<StoryNotification> notes);

    Ref<SceneObject> _darkBackground;
};

}  // namespace Korvane
