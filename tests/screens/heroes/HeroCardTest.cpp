/*
 * Binds a single hero card to heroes from the content table and checks what it shows as their
 * records change. Init makes the card follow a hero, while FillAhead writes in the hero's present
 * state and follows nothing. The last hero of the table starts out locked, and CreateHero is what
 * gives it to the player.
 */
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "data/save/GameData.h"
#include "engine/widgets/graphics/Image.h"
#include "screens/heroes/cards/HeroCardLayout.h"
#include "support/game/InMenuTest.h"
#include "ui/widgets/TabController.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {
namespace {

class HeroCardTest : public InMenuTest {
protected:
    const ContentHeroes::ParsedHero& first = ContentHeroes::Instance().heroes.front();
    const ContentHeroes::ParsedHero& locked = ContentHeroes::Instance().heroes.back();
    // Built after the InMenuTest base has been constructed, and anew for each test.
    HeroScreenHeroItemView& card = Show(BuildHeroCard, "Card");
};

TEST_F(HeroCardTest, FollowsOnlyTheHeroThatItWasLastBoundTo) {
    card.Init(first);
    card.Init(locked);
    EXPECT_TRUE(game.Sees("Card/Padlock"));
    EXPECT_FALSE(card.pulsatingUIElement->IsActive());
    EXPECT_FALSE(game.Sees("Card/Rarities"));
    EXPECT_TRUE(card.heroAvatarImage->IsGray());

    HeroManager::Instance()->CreateHero(locked.heroID, 3, 2);
    // The bound hero goes to tier 2 and the earlier one to tier 4, so a level ending in 2 shows
    // that the first binding was dropped.
    GameData::GetHeroData(locked.heroID).UnlockTier(2);
    GameData::GetHeroData(first.heroID).UnlockTier(4);
    game.Wait(0.5);
    EXPECT_FALSE(game.Sees("Card/Padlock"));
    EXPECT_FALSE(card.heroAvatarImage->IsGray());
    EXPECT_THAT(game.TextOf("Card/Level"), testing::EndsWith("2"));
    EXPECT_EQ(game.TextOf("Card/Rarity3"), std::to_string(GameData::GetHeroData(locked.heroID).GetOwnedCopies(3)));
    // Tabs are indexed from 0, so index 2 is the tab of rarity 3, the copies just given.
    EXPECT_TRUE(card.rarityTabController->Tabs()[2]->IsSelected());
}

TEST_F(HeroCardTest, ATapCountsOnceHoweverOftenItWasBoundAndNotAtAllInATutorialLock) {
    int clicks = 0;
    card.OnClick.AddListener([&clicks] { ++clicks; });
    card.Init(first);
    card.Init(locked);
    game.Tap("Card");
    // Two bindings still give one click per tap, and the tap made under the lock adds none.
    card.ShouldLock(true);
    game.Tap("Card");
    EXPECT_EQ(clicks, 1);
}

TEST_F(HeroCardTest, TheIndicatorIsWorkedOutWhenTheCardIsEnabled) {
    card.Init(locked);
    HeroManager::Instance()->CreateHero(locked.heroID, 1, 50);
    GameData::GetHeroData(locked.heroID).UnlockTier(static_cast<int>(locked.heroTiers.size()));
    EXPECT_FALSE(card.pulsatingUIElement->IsActive());
    // The changes above leave the indicator off. Enabling the card again is what makes it work out
    // the new state.
    card.SetActive(false);
    card.SetActive(true);
    EXPECT_TRUE(card.pulsatingUIElement->IsActive());
}

// Ahead of its page: the hero as it stands, but the card follows it and selects the tab of its copies only once bound.
TEST_F(HeroCardTest, FilledAheadItShowsTheHeroButSelectsNoTabAndFollowsNothing) {
    card.FillAhead(locked);
    EXPECT_TRUE(game.Sees("Card/Padlock"));
    EXPECT_THAT(game.TextOf("Card/Level"), testing::EndsWith("0"));

    HeroManager::Instance()->CreateHero(locked.heroID, 3, 2);
    game.Wait(0.2);
    // The padlock outlives the unlocking because the card is not listening, so a second fill is
    // needed to remove it.
    EXPECT_TRUE(game.Sees("Card/Padlock"));
    card.FillAhead(locked);
    EXPECT_FALSE(game.Sees("Card/Padlock"));
    EXPECT_EQ(game.TextOf("Card/Rarity3"), std::to_string(GameData::GetHeroData(locked.heroID).GetOwnedCopies(3)));
    EXPECT_EQ(card.rarityTabController->SelectedTab(), nullptr);
    card.Init(locked);
    EXPECT_TRUE(card.rarityTabController->Tabs()[2]->IsSelected());
}

} // namespace
} // namespace Kestrun
