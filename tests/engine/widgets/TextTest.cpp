/*
 * Checks how text is broken into lines, measured, decoded, translated and typed out. The wrapping
 * tests call the layout directly and compare its lines as one string, while the others go through
 * labels in a running scene. Width, height and font size limits are checked on the layout that a
 * label produced, in three languages.
 */
#include "engine/widgets/text/Label.h"
#include "engine/widgets/text/Localization.h"
#include "engine/widgets/text/Typewriter.h"
#include "engine/widgets/text/Utf8.h"
#include "support/InterfaceTest.h"

namespace Engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using TextTest = InterfaceTest;

/// The lines, joined by bars.
std::u32string Wrapped(std::u32string_view text, float width) {
    std::u32string joined;
    for (const auto& line : TextLayout::Wrap(text, {.FontSize = 10}, width).Lines) {
        // Letters are joined as laid out, so a space dropped at a break is missing here too. The
        // bar also follows the last line.
        for (const auto& letter : line.Letters) joined += letter.Character;
        joined += U'|';
    }
    return joined;
}

TEST_F(TextTest, LinesBreakWhereAReaderExpects) {
    EXPECT_EQ(Wrapped(U"one two  three", 40), U"one two|three|");
    EXPECT_EQ(Wrapped(U"a\n\nb", 40), U"a||b|");
    // At size 10 a Chinese character is 10 wide, so four fill a line of 40.
    EXPECT_EQ(Wrapped(U"信使你的船体", 40), U"信使你的|船体|");
    // The comma may not begin a line, so it takes the character before it along.
    EXPECT_EQ(Wrapped(U"信使你的，船体", 40), U"信使你|的，船体|");
    // Even when nothing fits, a line takes one letter, so wrapping always gets to the end.
    EXPECT_EQ(Wrapped(U"WWW", 1), U"W|W|W|");
    // No line begins with the one character that ends a sentence.
    EXPECT_EQ(Wrapped(U"信使你的船", 40), U"信使你|的船|");
    EXPECT_EQ(Wrapped(U"信使你的船。你的", 40), U"信使你|的船。|你的|");
    EXPECT_EQ(Wrapped(U"信使你的船体你的船", 40), U"信使你的|船体你|的船|");
}

TEST_F(TextTest, PairsAreKernedAndBadBytesReplaced) {
    const auto width = [](std::u32string_view text) { return TextLayout::Wrap(text, {}).Width; };
    EXPECT_LT(width(U"AV"), width(U"A") + width(U"V") - 0.5f);
    // E4 announces a longer sequence that 'z' cuts short: the broken start is replaced and 'z' is
    // kept. The lone 80 continues nothing and is replaced as well.
    EXPECT_EQ(DecodeUtf8("я中\xE4z\x80"), U"я中\uFFFDz\uFFFD");
}

TEST_F(TextTest, EveryLabelOfTheGalleryFitsInEveryLanguage) {
    LoadScene("Gallery");
    for (const auto& [language, launch] : {std::pair{"Russian", "В бой"}, {"Chinese", "出击"}, {"English", "Launch"}}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(The<Label>("Launch/Label")->Text(), launch);
        for (const auto& label : World::FindComponents<Label>()) {
            const TextLayout& layout = label->Layout();
            EXPECT_LE(layout.Width, label->Width() + 0.1f) << label->Text();
            EXPECT_LE(layout.Height, label->Height() + 0.1f) << label->Text();
            // Labels may shrink their text to fit, but not to 70% of the chosen size or below.
            EXPECT_GT(layout.FontSize, label->FontSize * 0.7f) << label->Text();
        }
    }
}

TEST_F(TextTest, GapsInTheTablesAreReportedAndShowTheKey) {
    // The unquoted comma splits the second entry, so YAML reads "two" as a further key, which is
    // then reported as an unknown language.
    Provide("Texts/Gaps", "Half: {en: Half, zh: \"\\U0001F680\"}\nComma: {en: one, two}");
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::Get("Half"), "Half");
    EXPECT_EQ(Localization::Get("Nowhere"), "Nowhere");
    for (const char* problem : {"'Half' has no Russian", "U+1F680", "no language 'two'"}) {
        EXPECT_THAT(Localization::FindProblems(), Contains(HasSubstr(problem)));
    }
}

TEST_F(TextTest, ATypewriterTypesByCharacterAndFinishesOnce) {
    const auto object = Spawn("{Label: {Text: Привет}, Typewriter: {CharactersPerSecond: 10}}");
    int finished = 0;
    object->Get<Typewriter>()->Finished.Add(object.Get(), [&] { ++finished; });
    RunSeconds(0.35f);
    // 3.5 characters are due by now and three are shown. Cyrillic letters take two bytes each, so
    // counting bytes would give a different result.
    EXPECT_EQ(object->Get<Label>()->VisibleCharacters, 3);
    RunSeconds(0.3f);
    EXPECT_EQ(finished, 1);
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(object->Get<Label>()->VisibleCharacters);
}

}  // namespace
}  // namespace Engine
