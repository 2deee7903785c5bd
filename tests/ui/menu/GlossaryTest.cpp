/*
 * Opens the glossary in a running game and compares its pages with the content tables they list.
 * The first test taps through the tabs during a paused battle. The other two build the window
 * ahead of time, in part or whole, and check that showing it gives the same entries in the same
 * boxes as expected. Entries are read from the nodes themselves, so a row made twice or left out
 * shows up.
 */
#include "MenuFixture.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/glossary/GlossaryLayout.h"
#include "ui/glossary/GlossaryRows.h"
#include "ui/glossary/GlossaryUI.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/windows/WindowController.h"

#include <algorithm>

namespace Kestrun {
namespace {

using GlossaryTest = MenuFixture;

TEST_F(GlossaryTest, EachPageListsItsContentOnceWhileTheBattleIsPaused) {
    game.StartBattle({});
    WindowController::Instance()->ShowGameplaySettingsWindow();
    TapAll({"PauseWindow/Glossary"});
    // The glossary is opened from the pause window, and the battle must stay frozen behind it
    // until it is closed.
    EXPECT_EQ(Time::Scale(), 0.f);
    game.Until("EffectsPage");

    const ContentDice& dice = ContentDice::Instance();
    std::size_t effects = 0;
    for (const auto purpose : {EntityEffectPurpose::Buff, EntityEffectPurpose::Debuff, EntityEffectPurpose::Unique})
        effects += dice.GetEntityEffects(purpose).size();

    // The keywords and spells pages each list one entry fewer than their table holds. Groups are
    // the blocks of rows on a page, one per purpose for the effects.
    const struct {
        const char* tab;
        const char* page;
        std::size_t rows;
        int groups;
    } pages[] = {{"TipsTab", "TipsPage", 5, 1},
                 {"KeywordsTab", "KeywordsPage", dice.actionKeywords.size() - 1, 1},
                 {"SpellsTab", "SpellsPage", ContentSpells::Instance().spells.size() - 1, 2},
                 {"EffectsTab", "EffectsPage", effects, 3}};
    for (const auto& [tab, page, count, groups] : pages) {
        SCOPED_TRACE(page);
        TapAll({tab});
        // The plate of the selected tab stands taller than the tab itself.
        EXPECT_GT(game.Get(tab).Find("Plate")->Size().y, game.Get(tab).Size().y);
        // Searched in the whole window, not just the page, so rows of another page left showing
        // would spoil the count.
        const auto rows = game.Get("GlossaryWindow").GetAllInChildren<GlossaryRow>();
        EXPECT_EQ(rows.size(), count);
        EXPECT_TRUE(rows.front()->GetNode().IsWithin(game.Get(page)));
        // The last row of a group hides its separator, so hidden separators count the groups.
        EXPECT_EQ(std::ranges::count_if(rows, [](auto* row) { return !row->rowSeparator->IsActiveSelf(); }), groups);
        EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
    }

    TapAll({"GlossaryWindow/Close"});
    EXPECT_EQ(Time::Scale(), 1.f);
}

// A window made ahead may be shown with its effects page made in part, whole or not at all; it then lists the same.
TEST_F(GlossaryTest, AnEffectsPageMadeAheadInPartListsTheSameAsOneMadeOnShowing) {
    game.ReachMenu();
    Node& shelf = WindowController::Instance()->GetNode().AddChild("Shelf");
    // Windows built under an inactive node stay out of sight, like those made ahead.
    shelf.SetActive(false);
    // Writes the page as text in order: a header X becomes "# X", a row Y becomes "Y _" with its
    // separator and "Y" without.
    const auto listing = [](const GlossaryUI& pages) {
        std::vector<std::string> entries;
        for (const auto& child : pages.effectsPage.content->Children()) {
            if (const auto* header = child->Get<GlossaryHeaderRow>())
                entries.push_back("# " + header->headerText->GetText());
            else if (const auto* row = child->Get<GlossaryRow>())
                entries.push_back(row->nameText->GetText() + (row->rowSeparator->IsActiveSelf() ? " _" : ""));
        }
        return entries;
    };
    GlossaryUI& unmade = *Instantiate(BuildGlossaryWindow, shelf).glossaryUI;
    unmade.ShowEffectsPage();
    const auto expected = listing(unmade);
    // Keeps the counts of 1 and 5 below true cases of a page made in part.
    ASSERT_GT(expected.size(), 6u);

    for (const std::size_t ahead : {std::size_t{1}, std::size_t{5}, expected.size(), expected.size() + 3}) {
        SCOPED_TRACE(ahead);
        GlossaryUI& pages = *Instantiate(BuildGlossaryWindow, shelf).glossaryUI;
        std::size_t made = 0;
        while (made < ahead && pages.MakeEffectsEntry())
            ++made;
        // Making stops when no entry is left: with 20 entries and 23 asked for, 20 are made.
        EXPECT_EQ(made, std::min(ahead, expected.size()));
        pages.ShowEffectsPage();
        // Showing the page a second time must not add its entries again.
        pages.ShowEffectsPage();
        EXPECT_EQ(listing(pages), expected);
    }
}

// Its texts are set in their boxes ahead, which is worth doing only if the boxes are those that the window opens with.
TEST_F(GlossaryTest, AWindowMadeAheadIsLaidOutAheadAsItOpens) {
    game.ReachMenu();
    while (WindowController::Instance()->MakeWindowsAhead()) {
    }
    const Node* ahead = WindowController::Instance()->GetNode().Find("GlossaryWindow");
    ASSERT_TRUE(ahead && !ahead->IsActiveInHierarchy());
    const auto texts = ahead->Find("EffectsPage")->GetAllInChildren<Text>();
    ASSERT_GT(texts.size(), 20u);
    std::vector<Rect> laidOut;
    laidOut.reserve(texts.size());
    for (const Text* text : texts)
        laidOut.push_back(text->GetNode().LocalRect());

    WindowController::Instance()->Show_GlossaryWindow();
    game.Until("EffectsPage");
    // The pointers were taken before the window was shown. If showing built another window, the
    // comparison below would look at the wrong texts.
    ASSERT_TRUE(texts.front()->GetNode().IsWithin(game.Get("GlossaryWindow")));
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(texts[i]->GetNode().LocalRect(), laidOut[i]) << texts[i]->GetText();
}

} // namespace
} // namespace Kestrun
