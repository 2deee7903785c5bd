/*
 * Attaches localized labels to a plain text and watches its content, size and font while the
 * language changes or a label is refreshed directly. The fixture gives the text a known content,
 * the heading font and size 30, so that a change shows against them. SwitchTo changes the language
 * and then forces the refresh whose outcome the tests read at once, with no frame run in between.
 */
#include "localization/labels/LocalizedLabel.h"

#include "engine/scene/World.h"
#include "localization/LocalizationFixture.h"
#include "support/engine/ExpectedErrors.h"

namespace Havlo::Localization {
namespace {

class LocalizedLabelTest : public LocalizationFixture {
protected:
    LocalizedLabelTest() {
        text.SetText("untouched");
        text.SetFont(Font::Heading);
        text.SetFontSize(30.f);
    }

    static void SwitchTo(std::string_view language) {
        LocalizationManager::SwitchTo(language);
        LocalizationManager::ForceRefreshLabels();
    }

    // Declared before the text because members are initialised in this order and the text is added
    // to this node.
    Node& node = World::Current().Lasting().AddChild("Label");
    Text& text = node.Add<Text>();
};

TEST_F(LocalizedLabelTest, FollowsTheLanguageInTextAndSizeEvenWhileHidden) {
    auto& label = Localize(text, "hello");
    // The node sleeps before the first switch, so both languages have to reach a label that is
    // inactive.
    node.SetActive(false);

    SwitchTo("pl");
    EXPECT_EQ(text.GetText(), "Witaj");
    EXPECT_EQ(text.Style().size, 28.f);
    EXPECT_TRUE(label.IsReferenceSizeMatched());

    SwitchTo("en");
    EXPECT_EQ(text.GetText(), "Hello");
    EXPECT_EQ(text.Style().size, 30.f);
}

TEST_F(LocalizedLabelTest, ATextThatShrinksToFitTakesTheTranslationButKeepsItsSize) {
    text.SetShrinkToFit(20.f);
    auto& label = Localize(text, "hello");

    SwitchTo("pl");
    EXPECT_EQ(text.GetText(), "Witaj");
    EXPECT_EQ(text.Style().size, 30.f);
    EXPECT_TRUE(label.IsReferenceSizeMatched());

    text.SetShrinkToFit(0.f);
    label.Refresh();
    EXPECT_EQ(text.Style().size, 28.f) << "once it no longer sizes itself, the translation's size counts again";
}

TEST_F(LocalizedLabelTest, AnExplicitTextStaysUntilItIsCleared) {
    auto& label = Localize(text, "score");
    EXPECT_EQ(text.GetText(), "{0} of {1}");

    label.RefreshExplicit("Fixed");
    // Neither form of refresh without an id may put the translation of "score" back.
    label.Refresh();
    label.Refresh(false);
    EXPECT_EQ(text.GetText(), "Fixed");

    // The label still holds the id "score", so the parameters fill its pattern "{0} of {1}" and
    // end the explicit text.
    label.RefreshParams({"1", "2"});
    EXPECT_EQ(text.GetText(), "1 of 2");

    label.Refresh("hello");
    EXPECT_EQ(text.GetText(), "Hello");
}

TEST_F(LocalizedLabelTest, AnEmptyOrMissingIdLeavesTheSizeAlone) {
    auto& label = node.Add<LocalizedLabel>();
    label.display = text;
    label.Refresh();
    EXPECT_EQ(text.GetText(), "untouched");

    const ExpectedErrors errors("lost");
    label.Refresh("lost");
    // A missing id replaces the text with a marker, while the empty id above left it untouched;
    // the size stays 30 in both cases.
    EXPECT_EQ(text.GetText(), "#ARGH");
    EXPECT_EQ(text.Style().size, 30.f);
}

TEST_F(LocalizedLabelTest, WithoutAFontPlainTextGoesBackToItsOwnAndRichTextKeepsTheLast) {
    auto& rich = node.AddChild("Rich").Add<Text>();
    node.Add<FontLabel>().display = text;
    rich.GetNode().Add<RichTextFontLabel>().display = rich;
    LocalizationManager::ForceRefreshLabels();
    // The font that the first language sets. It has to differ from the heading font, or the way
    // back to it after the switch would not show.
    const Font shipped = text.Style().font;
    EXPECT_NE(shipped, Font::Heading);

    SwitchTo("pl");
    EXPECT_EQ(text.Style().font, Font::Heading);
    EXPECT_EQ(rich.Style().font, shipped);
}

// A plain TEST with an application of its own, so nothing from the localization fixture takes
// part.
TEST(ShippedLanguages, EnglishLeavesAHeadingItsTypeface) {
    const SteppedApplication app;
    auto& text = World::Current().Lasting().AddChild("Heading").Add<Text>();
    text.SetFont(Font::Heading);

    Localize(text, "");

    EXPECT_EQ(text.Style().font, Font::Heading);
}

} // namespace
} // namespace Havlo::Localization
