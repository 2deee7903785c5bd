#include "MenuFixture.h"
#include "ui/glossary/GlossaryRows.h"
#include "ui/windows/WindowController.h"

#include <algorithm>

namespace Kestrun {
namespace {

using GlossaryTest = MenuFixture;

TEST_F(GlossaryTest, EachPageListsItsContentOnceWhileTheBattleIsPaused) {
    game.StartBattle({});
    WindowController::Instance()->ShowGameplaySettingsWindow();
    TapAll({"PauseWindow/Glossary"});
    EXPECT_EQ(Time::Scale(), 0.f);
    game.Until("EffectsPage");

    const ContentDice& dice = ContentDice::Instance();
    std::size_t effects = 0;
    for (const auto purpose : {EntityEffectPurpose::Buff, EntityEffectPurpose::Debuff, EntityEffectPurpose::Unique})
        effects += dice.GetEntityEffects(purpose).size();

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
        EXPECT_GT(game.Get(tab).Find("Plate")->Size().y, game.Get(tab).Size().y);
        const auto rows = game.Get("GlossaryWindow").GetAllInChildren<GlossaryRow>();
        EXPECT_EQ(rows.size(), count);
        EXPECT_TRUE(rows.front()->GetNode().IsWithin(game.Get(page)));
        EXPECT_EQ(std::ranges::count_if(rows, [](auto* row) { return !row->rowSeparator->IsActiveSelf(); }), groups);
        EXPECT_THAT(game.VisibleFaults(), testing::IsEmpty());
    }

    TapAll({"GlossaryWindow/Close"});
    EXPECT_EQ(Time::Scale(), 1.f);
}

} // namespace
} // namespace Kestrun
