/*
 * Looks for wrapped lines that leave a single letter stranded before the end of a sentence or
 * text, in English, Russian and Chinese. The keys of the notes and subtitles are gathered once;
 * then, for each language, the labels on screen are checked as they stand, and the gathered texts
 * are put one by one into the real label that shows them. What is compared is thus the label's own
 * layout, with its actual width and font.
 */
#include <gmock/gmock.h>

#include "core/storage/JsonAssets.h"
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Localization.h"
#include "support/MenusTest.h"
#include "ui/lobby/StoryNotificationView.h"

namespace Korvane {
namespace {

using TextLinesTest = MenusTest;

// The space counts as a mark too, so what remains uncounted as a mark is a letter, digit or
// Chinese character.
bool IsMark(char32_t c) {
    static const std::u32string marks = U" .,:;!?-()\"'…—–«»。，、：；！？（）“”‘’《》·";
    return marks.find(c) != std::u32string::npos;
}

// Commas, colons and semicolons are left out: a sentence goes on after them.
bool EndsSentence(char32_t c) { return std::u32string_view(U"。！？.!?").find(c) != std::u32string_view::npos; }

/// The lines of the label, after its first, that begin with the one letter that ends a sentence or the text.
std::vector<std::string> LonelyLetters(const Label& label) {
    std::vector<std::string> lonely;
    const auto& lines = label.Layout().Lines;
    // Starts at 1, because the first line is not the result of a wrap.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        int letters = 0;
        // Counting stops at the first sentence end. A line "o. Then" counts 1 and is reported,
        // "so. Then" counts 2 and passes, and a line of marks alone counts 0 and passes as well.
        for (const auto& letter : lines[i].Letters) {
            letters += IsMark(letter.Character) ? 0 : 1;
            if (EndsSentence(letter.Character)) break;
        }
        if (letters == 1) lonely.push_back(fmt::format("{}: '{}'", label.Path(), label.Text()));
    }
    return lonely;
}

std::vector<std::string> LonelyLettersOnScreen() {
    std::vector<std::string> lonely;
    for (const auto& label : World::FindComponents<Label>())
        std::ranges::move(LonelyLetters(*label), std::back_inserter(lonely));
    return lonely;
}

/// Lays each text out in the label as it stands.
std::vector<std::string> LonelyLettersIn(Label& label, const std::vector<std::string>& keys) {
    std::vector<std::string> lonely;
    for (const std::string& key : keys) {
        // Replaces the label's text and leaves the last one in it, so check the screen as it
        // stands before calling this.
        label.SetText(Localization::Get(key));
        std::ranges::move(LonelyLetters(label), std::back_inserter(lonely));
    }
    return lonely;
}

TEST_F(TextLinesTest, NoLineOfTheStoryOrTheHangarLeavesOneLetterAlone) {
    std::vector<std::string> notes;
    for (const auto& note : LoadCatalogue<std::vector<StoryNotificationView::StoryNotification>>("StoryNotifications"))
        notes.push_back(note.StringId);
    for (int message = 1; message <= 12; ++message) notes.push_back(fmt::format("TutorialMessage{}", message));
    for (const char* touch : {"TutorialMessage1Touch", "Level1Note2Touch"}) notes.push_back(touch);
    // Keys without a text are dropped, so that just real texts are laid out.
    std::erase_if(notes, [](const std::string& key) { return !Localization::Has(key); });
    std::vector<std::string> subtitles;
    for (int movie = 1; movie <= 3; ++movie) {
        // The lines of a movie are numbered from 1 without gaps; the first missing number ends
        // them.
        for (int line = 1; Localization::Has(fmt::format("Subtitles{}{}", movie, line)); ++line)
            subtitles.push_back(fmt::format("Subtitles{}{}", movie, line));
    }
    // Guards against passing with nothing to check, should the subtitle keys change their pattern.
    ASSERT_GE(subtitles.size(), 15u);

    for (const char* language : {"English", "Russian", "Chinese"}) {
        // Reset for each language, since the pass before went on into the lobby.
        SaveData::Instance().CampaignStarted = false;
        LoadScene("main");
        // The menu applies the language of the settings as it opens.
        Localization::SetLanguage(language);
        Play("wait 2\n tap Modes/Campaign\n wait 1");
        EXPECT_THAT(LonelyLettersOnScreen(), testing::IsEmpty()) << language << ", the campaign dialog";

        EnterLobby();
        Play("wait 2\n tap To hangar\n wait 1");
        EXPECT_THAT(LonelyLettersOnScreen(), testing::IsEmpty()) << language << ", the hangar";
        // Shown just to bring the view and its label into being; the call below then runs all the
        // notes through that label.
        StoryNotificationView::ShowNotification({.StringId = notes.front()}, {});
        EXPECT_THAT(LonelyLettersIn(*World::FindComponent<StoryNotificationView>()->TextLabel, notes),
                    testing::IsEmpty())
            << language << ", the notes";

        LoadScene("Video");
        EXPECT_THAT(LonelyLettersIn(*The<Label>("Subtitles"), subtitles), testing::IsEmpty()) << language;
    }
}

}  // namespace
}  // namespace Korvane
