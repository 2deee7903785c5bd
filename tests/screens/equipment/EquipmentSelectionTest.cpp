/*
 * Walks through choosing a hero and two dice for a battle, and checks what the slots offer, when
 * the battle button opens and what the heading asks for. The constructor unlocks a second hero and
 * some dice, and Open taps its way from the map to the selection. Tests that change progress or
 * content do so before Open, so that the screen is built from the changed state. Choices are made
 * by tapping cards and read back from the slots and from OfferedDice.
 */
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "screens/equipment/BattleEquipmentSelectionTutorial.h"
#include "support/engine/ExpectedErrors.h"
#include "support/game/RoadTest.h"

#include <algorithm>

using namespace Kestrun;
using testing::ElementsAre;

namespace {

class EquipmentSelectionTest : public RoadTest {
protected:
    EquipmentSelectionTest() {
        HeroManager::Instance()->UnlockHero(HeroID::jarvo);
        for (const int dieID : {101, 102, 103, 201, 301})
            DieManager::Instance()->UnlockDie(dieID);
    }

    static BattleEquipmentSelectionUI& Equipment() { return *Page().battleEquipmentSelection; }

    void Open() const { TapInTurn({"SelectWorld", "Level1", "LevelDetails/Battle"}); }

    static std::vector<int> OfferedDice() {
        std::vector<int> dice;
        for (const auto& card : Equipment().ItemViews()) {
            // A card that is inactive, or sits under an inactive parent, is left out, so the list
            // is empty while no dice are on show.
            if (card->GetNode().IsActiveInHierarchy())
                dice.push_back(card->ItemAs<DieEquipmentItem>()->Die()->DieID());
        }
        return dice;
    }
};

TEST_F(EquipmentSelectionTest, EachSlotOffersWhatFitsItWithTheMostAdvancedFirst) {
    // An unlocked side outranks shards, and shards outrank no progress, which gives the order 103,
    // 102, 101.
    DieOf(102).CreditShards(50);
    DieOf(103).UnlockSide(1, static_cast<int>(DieOf(103).GetDieSides(1).front().dieSideID));
    Open();
    // A die slot has nothing to offer until a hero is chosen.
    game.TapWhenReady("DieSlot1");
    EXPECT_THAT(OfferedDice(), ElementsAre());

    game.TapWhenReady("Heroes/Hero1");
    EXPECT_THAT(OfferedDice(), ElementsAre(103, 102, 101));
    game.TapWhenReady("Dice/Die102");
    // Filling slot 1 moves the selection on to slot 2 without a tap on it, so the list changes to
    // the dice that fit there.
    EXPECT_THAT(OfferedDice(), ElementsAre(201, 301));
    EXPECT_FALSE(Equipment().battleBtn->Interactable());
    game.TapWhenReady("Dice/Die301");
    EXPECT_TRUE(Equipment().battleBtn->Interactable());

    TapInTurn({"DieSlot1", "Dice/Die101"});
    // Die 101 has replaced 102 in the slot. The die now in the slot is missing from the list, and
    // 102 is back in it.
    EXPECT_THAT(OfferedDice(), ElementsAre(103, 102));
}

TEST_F(EquipmentSelectionTest, AnotherHeroOrAnotherVisitEmptiesTheSlots) {
    Open();
    TapInTurn({"Heroes/Hero1", "Dice/Die103", "Dice/Die301", "HeroSlot", "Heroes/Hero2"});
    EXPECT_EQ(Equipment().heroSlots->Hero()->heroID, HeroID::jarvo);
    EXPECT_TRUE(Equipment().die1Slot->IsEmpty() && Equipment().die2Slot->IsEmpty());
    EXPECT_FALSE(Equipment().battleBtn->Interactable());
    // Die 103 was in a slot of the first hero, so its return to the list shows that it was
    // released.
    EXPECT_THAT(OfferedDice(), testing::Contains(103));

    TapInTurn({"Equipment/Back", "Level1", "LevelDetails/Battle"});
    EXPECT_TRUE(Equipment().heroSlots->IsEmpty());
    // The new visit begins with the choice of a hero again.
    game.Until("Heroes/Hero2");
}

TEST_F(EquipmentSelectionTest, AHeroWithoutARecordForASlotCannotFight) {
    // Dropping the last record is what leaves slot 2 without one. It has to happen before the
    // screen opens.
    Content::Table<ContentHeroes>::Edit().heroes.front().heroSlots.pop_back();
    Open();
    // Declared before the taps that raise the error, and in force until the end of the test.
    const ExpectedErrors missing("has no slot 2");
    TapInTurn({"Heroes/Hero1", "Dice/Die103"});
    EXPECT_THAT(OfferedDice(), ElementsAre());
    EXPECT_FALSE(Equipment().battleBtn->Interactable());
}

TEST_F(EquipmentSelectionTest, TheHeadingAsksOnlyForWhatIsMissing) {
    // The second slot of the first hero takes no die but 301.
    Content::Table<ContentHeroes>::Edit().heroes.front().heroSlots.at(2).diceTypes = {DieOf(301).DieType()};
    Open();
    const auto heading = [] {
        const auto& ui = Equipment();
        // The screen has one heading for heroes and one for items, and the active grid decides
        // which of them is read.
        return (ui.heroesGrid->IsActiveSelf() ? ui.heroesHeading : ui.itemsHeading)->GetText();
    };
    EXPECT_EQ(heading(), Translate("equipment_choose_hero"));
    game.TapWhenReady("Heroes/Hero1");
    EXPECT_EQ(heading(), Translate("equipment_choose_die"));
    TapInTurn({"Dice/Die103", "Dice/Die301"});
    // Slot 2 has no other die to offer, so the heading says ready. Slot 1 still has alternatives,
    // so selecting it asks for a swap.
    EXPECT_EQ(heading(), Translate("equipment_ready"));
    game.TapWhenReady("DieSlot1");
    EXPECT_EQ(heading(), Translate("equipment_swap_die"));
    game.TapWhenReady("HeroSlot");
    EXPECT_EQ(heading(), Translate("equipment_swap_hero"));
}

TEST_F(EquipmentSelectionTest, TheNextSlotsChoicesStartAtTheirTop) {
    // With everything unlocked the lists are long enough to scroll.
    for (const auto& hero : HeroManager::Instance()->HeroList())
        HeroManager::Instance()->UnlockHero(hero->HeroID());
    for (const auto& die : DieManager::Instance()->DieList())
        DieManager::Instance()->UnlockDie(die->DieID());
    Open();
    TapInTurn({"Heroes/Hero1", "DieSlot2"});
    game.ScrollTo(fmt::format("Dice/Die{}", OfferedDice().back()));
    // Position 1 is the top. Without this check the last expectation would also pass if the list
    // had never moved.
    ASSERT_LT(Equipment().gridScroll->NormalizedPosition(), 0.9f);

    game.TapWhenReady("HeroSlot");
    game.Wait(0.5);
    EXPECT_NEAR(Equipment().gridScroll->NormalizedPosition(), 1.f, 0.01f);
}

TEST_F(EquipmentSelectionTest, InfoButtonsOpenAWindowWithoutChoosing) {
    Open();
    // The info button lies on the card, so its tap must not count as choosing the hero as well.
    game.TapWhenReady("Hero1/Info");
    game.Until("EntityInfoWindow");
    EXPECT_TRUE(Equipment().heroSlots->IsEmpty());
    game.Back();

    TapInTurn({"Heroes/Hero1", "Die103/Info"});
    game.Until("DieWallsPopup");
    EXPECT_TRUE(Equipment().die1Slot->IsEmpty());
}

TEST_F(EquipmentSelectionTest, ATutorialLeavesOnlyItsOwnChoicesOpen) {
    Open();
    const auto& tutorial = *Equipment().GetNode().Get<BattleEquipmentSelectionTutorial>();
    tutorial.LockBackBtn();
    tutorial.DisableSlotsInteraction();
    tutorial.LockHeroesExcept({HeroEquipmentItem(*ContentHeroes::Instance().GetHero(HeroID::sir_ralf))});
    tutorial.LockItemsExcept({});
    // This list replaces the empty one set just before: dice 102 and 301 end up open, the others
    // fenced.
    tutorial.LockItemsExcept({DieEquipmentItem(DieOf(102)), DieEquipmentItem(DieOf(301))});
    tutorial.CreateWeaponTutHand(DieEquipmentItem(DieOf(102)));

    // A fenced card is only dimmed: a padlock would say that the hero or die is not the player's yet.
    const auto looksFenced = [this](const char* card) {
        const auto images = game.Get(card).GetAllInChildren<Image>();
        return game.Sees(fmt::format("{}/TutorialLock", card)) && std::ranges::none_of(images, [](const Image* image) {
                   return image->GetSprite() == Sprite("icons/lock");
               });
    };
    EXPECT_TRUE(looksFenced("Heroes/Hero2"));

    // Only Hero1 may react. If Back or HeroSlot did, the dice looked for below would not be on
    // show.
    for (const char* name : {"Equipment/Back", "Heroes/Hero2", "Heroes/Hero1", "HeroSlot", "Dice/Die101"})
        game.Tap(name);
    EXPECT_TRUE(looksFenced("Dice/Die101"));
    EXPECT_FALSE(game.Sees("Dice/Die102/TutorialLock"));
    EXPECT_TRUE(game.Sees("Die102/TutorialHand"));
    TapInTurn({"Dice/Die102", "Dice/Die301"});
    EXPECT_TRUE(tutorial.AllSlotsFilled());
    EXPECT_EQ(Equipment().die1Slot->Die()->DieID(), 102);
}

} // namespace
