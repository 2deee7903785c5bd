/*
 * Follows text from a tagged string to drawn letters: parsing, measuring and laying out, making
 * glyphs in an atlas, and batching them for the stage. The parser is tested alone; the rest runs
 * inside AppTest, largely on the shared Fonts, whose atlas keeps what earlier steps of a test have
 * made. The order of calls within a test therefore matters, since a BeginFrame, Find or Draw
 * changes what the next call finds. Where letters are made in the background, the tests go on
 * beginning or drawing frames until the work is done or 30 seconds have passed. A fresh
 * GlyphAtlas, Fonts or text often serves as the reference.
 */
#include "engine/widgets/graphics/Text.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Stage.h"
#include "engine/text/Fonts.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typeface.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace Engine;

namespace {

TEST(RichText, TagsStyleTheLettersUpToTheirClosingTagOrTheEnd) {
    // Tags give no letters of their own, so a to f are indices 0 to 5. The second of the two
    // adjoining closing colour tags has nothing left to close, and the size tag runs to the end
    // unclosed.
    const auto letters = ParseRichText("a<color=#FF000080>b<color=white><b>c</b></color>d</color></color><size=50%>ef");

    ASSERT_EQ(letters.size(), 6U);
    // The last two digits of FF000080 are the alpha, 0x80 = 128 of 255. Closing the inner white
    // returns to this colour, so d has it again.
    const Color halfRed = Color::Hex(0xFF0000, 128.f / 255.f);
    // No colour here means that no tag set one, which is different from a tag that asks for white.
    EXPECT_EQ(letters[0].color, std::nullopt);
    EXPECT_EQ(letters[1].color, halfRed);
    EXPECT_EQ(letters[2].color, Color::White());
    EXPECT_TRUE(letters[2].bold);
    EXPECT_EQ(letters[3].color, halfRed);
    EXPECT_FALSE(letters[3].bold);
    EXPECT_EQ(letters[5].color, std::nullopt);
    EXPECT_EQ(letters[5].scale, 0.5f);
}

TEST(RichText, SpriteNamesMayBeQuoted) {
    // The quotes must not become part of the name, which is looked up under "inline/" in both
    // spellings.
    for (const char* text : {"<sprite name=soft>", "<sprite name=\"soft\">"})
        EXPECT_EQ(ParseRichText(text).at(0).sprite, Sprite("inline/soft")) << text;
}

TEST(RichText, WhatIsNoTagIsShownAsWritten) {
    // Wrong digit counts, digits that are not hexadecimal, and a missing or negative size all
    // leave the tag as plain text. The last string has characters of two, three and four bytes in
    // UTF-8, which must survive decoding and encoding.
    for (const char* text :
         {"1 < 2 > 0", "<", "<>", "<color=#12>", "<color=#GGGGGG>", "<size=%>", "<size=-5%>", "é€🎲"})
        EXPECT_EQ(StripRichText(text), text);
    // A lone bracket must not swallow the real tags after it, and a br tag turns into a line
    // break.
    EXPECT_EQ(StripRichText("a < <b>b</b><br>c"), "a < b\nc");
    // These are the first two bytes of a three-byte character. The unfinished sequence becomes one
    // replacement character, not one for each byte.
    EXPECT_EQ(StripRichText("cut \xE2\x82"), "cut \uFFFD");
}

class TextTest : public AppTest {
protected:
    // Each call adds another node, and earlier labels stay in the scene and are drawn with the
    // later ones unless a test destroys them.
    Text& Label(std::string text, float width, float height, TextStyle style = {.size = 40}) {
        return root.AddChild("Label", Anchor::Centre(width, height)).Add<Text>(std::move(text), style);
    }
    // A box of no size will do, because the preferred width is asked of the text and not of its
    // box.
    float WidthOf(std::string text) { return Label(std::move(text), 0, 0).PreferredWidth(); }
};

TEST_F(TextTest, WrapsBetweenWordsAndFitsItsOwnPreferredSize) {
    const float twoWords = WidthOf("roll roll");
    struct Case {
        const char* text;
        float width;
        int lines;
    };
    // Exactly the width of two words still holds them on one line, and one unit less breaks them.
    // Spaces at a break take no room, so the third case fills its first line as the first case
    // does. An empty line counts as a line, and a hyphen is a place to break.
    for (const auto& [text, width, lines] :
         {Case{"roll roll", twoWords, 1}, Case{"roll roll", twoWords - 1, 2}, Case{"roll roll   roll", twoWords, 2},
          Case{"roll\n\nroll", 900, 3}, Case{"roll-roll", twoWords * 0.7f, 2}}) {
        Text& label = Label(text, width, 0);
        // The height is asked for the same width that the label has. Any other width could wrap
        // into another number of lines and make the overflow check meaningless.
        label.GetNode().SetHeight(label.PreferredHeight(width));
        EXPECT_EQ(label.LineCount(), lines) << text;
        EXPECT_FALSE(label.Overflows()) << text;
    }
}

TEST_F(TextTest, ShrinksRatherThanSplitAWordAndReportsWhatStillDoesNotFit) {
    // There is height to spare, so only the width can overflow: wrapping finds no place to break
    // inside the word.
    Text& label = Label("Invigorated", WidthOf("Invigorated") * 0.8f, 200);
    EXPECT_TRUE(label.Overflows());

    label.SetWrap(false);
    label.SetShrinkToFit(20);
    EXPECT_FALSE(label.Overflows());
    EXPECT_EQ(label.LineCount(), 1);
    // Eight tenths of the width calls for about 40 x 0.8 = 32, and the tolerance admits 30.5 to
    // 32.5.
    EXPECT_NEAR(label.FittedFontSize(), 31.5f, 1.f);

    // Ten units are too low even for the smallest size allowed, so shrinking stops at 20 and the
    // overflow is reported.
    label.GetNode().SetHeight(10);
    EXPECT_TRUE(label.Overflows());
    EXPECT_EQ(label.FittedFontSize(), 20);
}

// The survey asks a text out of sight whether it overflows, and is told from its measures where they tell.
TEST_F(TextTest, WhatTheMeasuresTellOfOverflowingIsWhatLayingOutFinds) {
    // The comparison in the loop is skipped when the measures give no answer. These counts make
    // sure that both answers and the lack of one really came up, or the test could pass without
    // comparing anything.
    int told = 0;
    int overflowing = 0;
    int untold = 0;
    for (const char* text : {"Invigorated", "roll roll roll", "roll\nroll", "Unbreakablewordthatgoesonandon"}) {
        // In turn: wrapping, one line, free to shrink from 40 to 20, and a smallest size equal to
        // the size itself, which leaves nothing to shrink.
        for (const TextStyle& style : {TextStyle{.size = 40}, TextStyle{.size = 40, .wrap = false},
                                       TextStyle{.size = 40, .minSize = 20}, TextStyle{.size = 20, .minSize = 20}}) {
            const auto letters = ShapeText(ParsePlainText(text), style.font, Fonts::Shared(), SpriteCache::Shared());
            // With unlimited width only written line breaks divide the text. The boxes below are
            // cut from this size, so they stay near the border between fitting and not, whatever
            // the font.
            const Vec2 whole = MeasureText(letters, style, std::numeric_limits<float>::infinity()).size;
            for (const float width : {whole.x * 0.5f, whole.x * 0.8f, whole.x, whole.x + 0.05f, whole.x * 2.f}) {
                for (const float height : {0.f, 10.f, whole.y, whole.y * 2.f, 1000.f}) {
                    // An empty result means that the measures cannot settle it. A value is a
                    // promise that must match the full layout.
                    const std::optional<bool> known =
                        OverflowsAsMeasured(MeasureText(letters, style, width), style, {width, height});
                    const bool laidOut = LayOutText(letters, style, {width, height}).overflows;
                    if (known)
                        EXPECT_EQ(*known, laidOut) << text << " in " << width << " x " << height;
                    told += known ? 1 : 0;
                    overflowing += known && *known ? 1 : 0;
                    untold += known ? 0 : 1;
                }
            }
        }
    }
    EXPECT_GT(overflowing, 0);
    // The count of answers includes the overflowing ones, so the difference is the number of boxes
    // known to fit.
    EXPECT_GT(told - overflowing, 0);
    EXPECT_GT(untold, 0) << "one that may shrink is left to laying out";
}

TEST_F(TextTest, HeadingsTakeTheirDigitsFromTheTextFace) {
    Fonts& fonts = Fonts::Shared();
    // Addresses are compared, so it must be the very same Typeface object and not merely one like
    // it.
    EXPECT_EQ(&fonts.For(Font::Heading, U'7'), &fonts.For(Font::Bold, U'A'));
    EXPECT_NE(&fonts.For(Font::Heading, U'A'), &fonts.For(Font::Bold, U'A'));
}

TEST_F(TextTest, LettersAreMadeAheadInTheFacesSizesAndOutlinesDrawnSoFar) {
    using namespace std::chrono_literals;
    GlyphAtlas& atlas = Fonts::Shared().Atlas();
    Typeface& face = Fonts::Shared().For(Font::Body, U'a');
    EXPECT_FALSE(atlas.MakeAhead(1s)) << "nothing has been drawn, so nothing is likely";

    atlas.BeginFrame(1.f);
    // One letter is enough to make a style likely: from these two calls the atlas learns size 40
    // with an outline and without.
    atlas.Find(face, U'e', 40.f, 0.1f);
    atlas.Find(face, U'e', 40.f, 0.f);
    EXPECT_TRUE(atlas.DrewNewLetters());
    atlas.BeginFrame(1.f);
    // MakeAhead returns true while letters are left to make, and false once there are none.
    EXPECT_TRUE(atlas.MakeAhead(0us)) << "no time, so all are left";
    // Part of the way, so that a style drawn now appears in the middle of the round.
    atlas.MakeAhead(3ms);
    atlas.Find(face, U'e', 90.f, 0.f);
    atlas.BeginFrame(1.f);
    EXPECT_FALSE(atlas.MakeAhead(10s));

    // Only e has been asked for until now, so W and 7 can be there only if they were made ahead.
    const GlyphAtlas::Entry outline = atlas.Find(face, U'W', 40.f, 0.1f);
    const GlyphAtlas::Entry letter = atlas.Find(face, U'7', 40.f, 0.f);
    EXPECT_FALSE(atlas.DrewNewLetters());
    // An atlas of its own makes each letter when asked, which shows what the ones made ahead
    // should look like.
    GlyphAtlas onDemand;
    EXPECT_EQ(onDemand.Find(face, U'W', 40.f, 0.1f).bounds, outline.bounds);
    EXPECT_EQ(onDemand.Find(face, U'7', 40.f, 0.f).bounds, letter.bounds);
    for (const char32_t code : {U'o', U'T', U'/'})
        atlas.Find(face, code, 90.f, 0.f);
    EXPECT_FALSE(atlas.DrewNewLetters()) << "every share of the letters, in the style that came late too";

    atlas.Find(face, U'W', 180.f, 0.f);
    EXPECT_TRUE(atlas.DrewNewLetters()) << "a size not drawn before";
}

TEST_F(TextTest, TheLetteringExpectedIsMadeAheadAtTheScaleOfTheLastFrame) {
    using namespace std::chrono_literals;
    GlyphAtlas& atlas = Fonts::Shared().Atlas();
    Typeface& face = Fonts::Shared().For(Font::Heading, U'a');
    // The same lettering expected twice must still let MakeAhead run out of work below.
    atlas.Expect(face, 60.f, 0.1f);
    atlas.Expect(face, 60.f, 0.1f);
    EXPECT_FALSE(atlas.MakeAhead(10s)) << "no frame yet, so no scale";

    // At half scale the expected size of 60 becomes 30, the size that the lookups below ask for.
    atlas.BeginFrame(0.5f);
    EXPECT_FALSE(atlas.MakeAhead(10s));
    atlas.Find(face, U'S', 30.f, 0.1f);
    atlas.Find(face, U'e', 30.f, 0.f);
    EXPECT_TRUE(atlas.DrewNewLetters()) << "the letters themselves were not expected, only their outlines";
    atlas.BeginFrame(0.5f);
    atlas.Find(face, U'S', 30.f, 0.1f);
    atlas.Find(face, U'e', 60.f, 0.1f);
    EXPECT_TRUE(atlas.DrewNewLetters()) << "twice the scale";
    atlas.BeginFrame(0.5f);
    // Here only an outline at size 30 is asked for, and of a letter not looked up before. Nothing
    // new being drawn shows that the expected style was made ahead.
    atlas.Find(face, U'x', 30.f, 0.1f);
    EXPECT_FALSE(atlas.DrewNewLetters());
}

TEST_F(TextTest, InTheBackgroundNoLetterIsMadeWithinAFrameAndTheSameLetterAtAnotherSizeStandsIn) {
    GlyphAtlas& atlas = Fonts::Shared().Atlas();
    atlas.MakeInBackground();
    Typeface& face = Fonts::Shared().For(Font::Body, U'a');
    // Finished letters are taken in by BeginFrame, so the loop must keep calling it and not merely
    // wait. The deadline turns work that never ends into failed checks instead of a hang.
    const auto awaitLetters = [&atlas] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (atlas.IsMaking() && std::chrono::steady_clock::now() < deadline)
            atlas.BeginFrame(1.f);
        atlas.BeginFrame(1.f);
    };

    const GlyphAtlas::Entry first = atlas.Find(face, U'W', 40.f, 0.f);
    EXPECT_TRUE(first.isStandIn);
    EXPECT_EQ(first.texture, nullptr) << "no size of it has been made, so nothing shows";
    const int arrivals = atlas.Arrivals();
    awaitLetters();
    EXPECT_NE(atlas.Arrivals(), arrivals);
    const GlyphAtlas::Entry made = atlas.Find(face, U'W', 40.f, 0.f);
    GlyphAtlas onDemand;
    EXPECT_FALSE(made.isStandIn);
    EXPECT_EQ(made.bounds, onDemand.Find(face, U'W', 40.f, 0.f).bounds) << "the same letter as one made at once";

    // Only size 40 exists yet. This call answers with it and also asks for size 160, which the
    // next wait brings in.
    const GlyphAtlas::Entry larger = atlas.Find(face, U'W', 160.f, 0.f);
    EXPECT_TRUE(larger.isStandIn);
    EXPECT_EQ(larger.texture, made.texture);
    EXPECT_EQ(larger.bounds, made.bounds) << "in ems, so it stands in at the size asked for";
    EXPECT_EQ(atlas.Find(face, U'W', 160.f, 0.1f).texture, nullptr) << "a letter does not stand in for its outline";
    awaitLetters();
    EXPECT_FALSE(atlas.Find(face, U'W', 160.f, 0.f).isStandIn);

    // Size 80 is made last, and 120 lies as far from 80 as from 160. Neither the newest nor the
    // nearest size would therefore explain the choice of 160 below.
    atlas.Find(face, U'W', 80.f, 0.f);
    awaitLetters();
    const GlyphAtlas::Entry sharpest = atlas.Find(face, U'W', 160.f, 0.f);
    const GlyphAtlas::Entry between = atlas.Find(face, U'W', 120.f, 0.f);
    EXPECT_TRUE(between.isStandIn);
    // The place in the texture tells one made size from another, which bounds measured in ems
    // would not do.
    EXPECT_EQ(between.uv, sharpest.uv) << "of the sizes made, the largest stands in";
}

// Letters are handed to the thread in batches, and more than a frame takes in arrive at once.
TEST_F(TextTest, InTheBackgroundEveryLetterAskedForArrivesHoweverManyComeAtOnce) {
    GlyphAtlas& atlas = Fonts::Shared().Atlas();
    atlas.MakeInBackground();
    Typeface& face = Fonts::Shared().For(Font::Body, U'a');
    const std::u32string_view codes = U"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Counting also asks the atlas for every letter at this size, and some calls below are made
    // for that effect alone.
    const auto standIns = [&](float size) {
        return std::ranges::count_if(codes, [&](char32_t code) { return atlas.Find(face, code, size, 0.f).isStandIn; });
    };

    atlas.BeginFrame(1.f);
    EXPECT_EQ(standIns(50.f), std::ssize(codes));
    atlas.BeginFrame(1.f);
    standIns(70.f);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (atlas.IsMaking() && std::chrono::steady_clock::now() < deadline) {
        atlas.BeginFrame(1.f);
        // Asking again for letters already on their way must not keep the atlas busy for ever.
        standIns(50.f);
    }
    atlas.BeginFrame(1.f);
    EXPECT_EQ(standIns(50.f), 0);
    EXPECT_EQ(standIns(70.f), 0);
    GlyphAtlas onDemand;
    // Each letter is held against its own reference, so letters mixed up between batches would
    // show.
    for (const char32_t code : codes)
        EXPECT_EQ(atlas.Find(face, code, 70.f, 0.f).bounds, onDemand.Find(face, code, 70.f, 0.f).bounds);
}

TEST_F(TextTest, ATextDrawnWithStandInsDrawsItsLettersOnceTheyAreMade) {
    Fonts::Shared().Atlas().MakeInBackground();
    Label("Wooden Chest", 900, 100);
    // Each call draws a whole frame, which also moves the making of letters on. A letter is a quad
    // of four vertices, and batches without a texture are not letters.
    const auto lettersDrawn = [] {
        std::size_t vertices = 0;
        for (const DrawList::Batch& batch : Stage::Draw(1.f).Batches())
            vertices += batch.material.texture ? batch.vertexCount : 0;
        return vertices / 4;
    };

    EXPECT_EQ(lettersDrawn(), 0U) << "no letter is made within the frame";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // The body is empty because the condition itself draws the next frame. Eleven is six letters
    // and five; the space draws nothing.
    while (lettersDrawn() < 11 && std::chrono::steady_clock::now() < deadline) {
    }
    EXPECT_EQ(lettersDrawn(), 11U);
}

// As letters join the atlas, a text looks again only at those that it drew stand-ins for, and laid out anew it keeps
// those of the same size; either way it is drawn as a text set afresh would be.
TEST_F(TextTest, ATextThatDrewStandInsOrIsLaidOutAnewIsDrawnAsOneSetAfresh) {
    GlyphAtlas& atlas = Fonts::Shared().Atlas();
    atlas.MakeInBackground();
    const auto drawnOnceMade = [&atlas] {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        // Drawing comes before the first look at IsMaking, because it is drawing that asks for the
        // letters.
        DrawList drawn = Stage::Draw(1.f);
        while (atlas.IsMaking() && std::chrono::steady_clock::now() < deadline)
            drawn = Stage::Draw(1.f);
        return drawn;
    };
    const auto expectSame = [](const DrawList& drawn, const DrawList& expected) {
        ASSERT_TRUE(std::ranges::equal(drawn.Batches(), expected.Batches()));
        // A batch of one list is used to read the vertices of the other, which is valid only
        // because the batches have just been found equal.
        for (std::size_t index = 0; index < drawn.Batches().size(); ++index) {
            const DrawList::Batch& batch = drawn.Batches()[index];
            EXPECT_TRUE(std::ranges::equal(drawn.Vertices(batch), expected.Vertices(batch))) << index;
        }
    };
    // This leaves the letters of the first word in the atlas, so the next text starts with some
    // made and some new. The node is then destroyed so that it does not appear in the lists
    // compared.
    Text& first = Label("Wooden", 900, 100);
    first.SetOutline(4, Color::Black());
    drawnOnceMade();
    first.GetNode().DestroyImmediately();

    const std::string words = "Wooden <color=#FF0000>Chest</color> 12";
    Text& label = Label(words, 900, 100, {.size = 40, .minSize = 20, .wrap = false});
    label.SetOutline(4, Color::Black());
    Stage::Draw(1.f);
    ASSERT_TRUE(atlas.IsMaking()) << "some letters are new, so they stand in";
    // The list passed in was drawn before the text is emptied. Emptying it first makes the second
    // SetText lay everything out from nothing.
    const auto expectAsSetAfresh = [&](const DrawList& drawn) {
        label.SetText("");
        label.SetText(words);
        expectSame(drawn, drawnOnceMade());
    };
    expectAsSetAfresh(drawnOnceMade());

    // Laid out twice over, so that the second layout finds the letters of the first: at the same size, then shrunk.
    for (const float width : {700.f, 200.f}) {
        label.GetNode().SetWidth(width + 100.f);
        drawnOnceMade();
        label.GetNode().SetWidth(width);
        expectAsSetAfresh(drawnOnceMade());
    }
    EXPECT_LT(label.FittedFontSize(), 40.f) << "the last width is narrow enough to shrink the letters";
}

// Letters and outlines are drawn in runs of one colour: the text's own, or that of a tag.
TEST_F(TextTest, EachLetterIsDrawnInItsOwnColourAndItsOutlineInTheOutlineColour) {
    Text& label = Label("ab<color=#FF0000>cd</color>e", 900, 100);
    label.SetOutline(4, Color::Black());
    std::vector<Pixel> colours;
    const DrawList& list = Stage::Draw(1.f);
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto corners = list.Vertices(batch);
        // The four corners of a letter follow one another, so the first of each four stands for
        // the whole quad.
        for (std::size_t corner = 0; batch.material.texture && corner < corners.size(); corner += 4)
            colours.push_back(corners[corner].color);
    }
    constexpr Pixel Black{0, 0, 0, 255};
    constexpr Pixel White{255, 255, 255, 255};
    constexpr Pixel Red{255, 0, 0, 255};
    // All five outlines come before the first letter, so no outline covers the letter beside it.
    // Only c and d take the red of the tag, and their outlines stay black.
    EXPECT_THAT(colours, testing::ElementsAre(Black, Black, Black, Black, Black, White, White, Red, Red, White));
}

TEST_F(TextTest, ATextReadiedWhileHiddenShowsItsLettersInItsFirstFrame) {
    GlyphAtlas& atlas = Fonts::Shared().Atlas();
    atlas.MakeInBackground();
    Node& holder = root.AddChild("Holder");
    holder.SetActive(false);
    const Text& label = holder.AddChild("Label", Anchor::Centre(900, 100)).Add<Text>("Wooden Chest");
    label.ReadyToDraw(0.f);
    EXPECT_FALSE(atlas.IsMaking()) << "not drawn yet, so the scale is not known";

    label.ReadyToDraw(1.f);
    EXPECT_TRUE(atlas.IsMaking());
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (atlas.IsMaking() && std::chrono::steady_clock::now() < deadline)
        atlas.BeginFrame(1.f);
    // The first call with a scale only set the letters going. This one comes after they have
    // arrived, and the single Draw below must then show all of them.
    label.ReadyToDraw(1.f);
    holder.SetActive(true);
    std::size_t letters = 0;
    for (const DrawList::Batch& batch : Stage::Draw(1.f).Batches())
        letters += batch.material.texture ? batch.vertexCount / 4 : 0;
    EXPECT_EQ(letters, 11U);
}

TEST_F(TextTest, SpacingMeasuredAheadIsThatMeasuredOnDemand) {
    using namespace std::chrono_literals;
    Fonts& fonts = Fonts::Shared();
    Typeface& face = fonts.For(Font::Bold, U'a');
    // As with letters, true means that pairs are left to measure, and no time at all leaves them
    // all.
    EXPECT_TRUE(fonts.MeasureAhead(0us));
    EXPECT_FALSE(fonts.MeasureAhead(10s));

    // A second set from the same folder shares nothing measured above, so its values are worked
    // out when asked.
    Fonts fresh(app.ResourceFolder() / "fonts");
    Typeface& onDemand = fresh.For(Font::Bold, U'a');
    for (const auto [left, right] : {std::pair{U'T', U'o'}, std::pair{U'A', U'V'}, std::pair{U'/', U'e'}}) {
        EXPECT_EQ(face.Kerning(left, right), onDemand.Kerning(left, right));
        EXPECT_EQ(face.Advance(right), onDemand.Advance(right));
    }
    EXPECT_NE(face.Kerning(U'T', U'o'), 0.f) << "a pair that kerns, or the test shows nothing";
}

// Each typeface sets texts of its own, so none waits for another to have measured all its pairs.
TEST_F(TextTest, SpacingIsMeasuredAheadInEveryTypefaceByTurns) {
    using namespace std::chrono_literals;
    // A set of its own starts with nothing measured, whatever the shared one has done.
    Fonts fonts(app.ResourceFolder() / "fonts");
    Typeface& first = fonts.For(Font::Body, U'a');
    Typeface& second = fonts.For(Font::Heading, U'a');
    ASSERT_NE(&first, &second);
    // The deadline is already reached, so this asks rather than measures: true while the face has
    // pairs left below the given rank sum.
    const auto leftBelow = [](Typeface& face, std::size_t rankSum) {
        return face.MeasureAhead(CommonLetters, rankSum, std::chrono::steady_clock::now());
    };
    constexpr std::size_t Few = 12;
    // The short slices end the loop soon after both faces are done below 12. The assertion also
    // ends it should nothing be left to measure while a face still reports pairs.
    while (leftBelow(first, Few) || leftBelow(second, Few))
        ASSERT_TRUE(fonts.MeasureAhead(20us));
    // Had one face been measured to the end first, it would have no pairs left below 24 by now.
    EXPECT_TRUE(leftBelow(first, 2 * Few)) << "the first typeface went on before the second had caught up";
    EXPECT_TRUE(leftBelow(second, 2 * Few));
}

TEST_F(TextTest, AMissingInlineSpriteIsReportedOnceWithoutDrawing) {
    // This must stand before the label is made, so that it is there to count the first report. The
    // second text names the same sprite and must add none.
    const ExpectedErrors errors("inline/nothing");
    Label("<sprite name=nothing>", 100, 100).SetText("2 <sprite name=nothing>");
    EXPECT_EQ(errors.Count(), 1);
}

} // namespace
