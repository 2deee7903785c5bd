/*
 * Checks that enemy cards, their dice and the slots under them stay in line while enemies die,
 * arrive, revive or change form. The rules' list of enemies sets the order, and the view is
 * measured against it by ExpectLinedUp and ExpectDiceOnSlots. Several checks fall in the middle of
 * an animation, so their short waits are part of what is tested.
 */
#include "BattleScreenTest.h"
#include "battle_view/BattleMetrics.h"
#include "battle_view/BattleView.h"
#include "battle_view/cards/GameplayEnemyView.h"
#include "battle_view/dice/DieSlotViews.h"
#include "battle_view/hud/GameplayEnemiesUI.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"
#include "playtest/battles/Move.h"

#include <fmt/format.h>

#include <limits>

namespace Kestrun {
namespace {

class EnemyRowTest : public BattleScreenTest {
protected:
    /// The cards stand in the rules' order, and every die lies under its owner's card.
    static void ExpectLinedUp() {
        // The lowest float, so that the first card passes wherever it stands, even at a negative
        // x.
        float lastX = std::numeric_limits<float>::lowest();
        for (const auto& enemy : Enemies().EnemyList()) {
            SCOPED_TRACE(enemy->EnemyID());
            const Node& card = BattleView::CardOf(*enemy)->GetNode();
            EXPECT_GT(card.Position().x, lastX);
            lastX = card.Position().x;
            // A single die lies right under the middle of its card. Several spread out to both
            // sides of it, hence the wider tolerance.
            for (const auto& die : enemy->AssignedDice())
                EXPECT_NEAR(die->GetNode().Position().x, lastX, enemy->AssignedDice().size() == 1 ? 2.f : 80.f);
        }
    }

    /// Every enemy die rests on its own slot.
    void ExpectDiceOnSlots() const {
        for (const auto* slot : game.Get("EnemySlots").GetAllInChildren<EnemyDieSlotView>()) {
            SCOPED_TRACE(slot->AssignedDie()->GetNode().Name());
            EXPECT_LT(glm::distance(slot->AssignedDie()->GetNode().Position(), slot->seat->Position()), 1.f);
        }
    }
};

TEST_F(EnemyRowTest, AtADeathTheHolderGoesAndTheOthersDiceMoveAtOnceToTheirSlotsUnderTheirCards) {
    Face({"barrow_rat", "gloom_wolf", "toll_goblin"});
    // This reference turns false once the card is destroyed, which lets the test tell a dying card
    // from one that is gone.
    const Ref<EntityView> dying = BattleView::CardOf(Enemy(1));
    Kill(Enemy(1));

    game.Wait(0.05);
    EXPECT_EQ(game.Get("EnemySlots").ChildCount(), 2);
    ExpectDiceOnSlots();
    ExpectLinedUp();
    // The slots have closed up although the dead enemy's card is still in flight; without this
    // check the moment might have been missed.
    ASSERT_TRUE(dying);

    game.Until("the dying card's flight", [&dying] { return !dying; });
    // The removal of the card itself must not push the others out of line either.
    game.Wait(0.05);
    ExpectDiceOnSlots();
    ExpectLinedUp();
}

TEST_F(EnemyRowTest, ASpawnBesideADyingCardTakesItsPlaceInTheRulesOrder) {
    Face({"barrow_rat", "gloom_wolf", "toll_goblin"});
    const Ref<EntityView> dying = BattleView::CardOf(Enemy(0));
    Kill(Enemy(0));
    // With the first enemy dead, index 1 lies between the two that are left, so the new card has
    // to go in the middle and not at the end.
    Enemies().SpawnEnemy("bog_toad", 1);

    game.Wait(0.7);
    ExpectLinedUp();
    ASSERT_TRUE(dying);
    // The card is still on screen but already cut off from its enemy, so it no longer takes part
    // in the order.
    EXPECT_FALSE(dying->AssignedEntity());
    game.Wait(0.8);
    EXPECT_FALSE(dying);
    ExpectLinedUp();
}

TEST_F(EnemyRowTest, ABossHasAHolderAsWideAsItsCardAndTheOthersKeepTheTemplatesWidth) {
    Face({"barrow_rat", "barrow_king"});
    const Node& slots = game.Get("EnemySlots");
    ASSERT_EQ(slots.ChildCount(), 2);
    EXPECT_EQ(slots.Children()[0]->Size().x, BattleMetrics::EnemyWidth);
    EXPECT_EQ(slots.Children()[1]->Size().x, 450.f);

    const GameplayEnemyView& boss = *GameplayEnemiesUI::Instance()->ViewOf(Enemy(1));
    Node& made = GameplayEnemiesUI::Instance()->CreateDiceSlotsHolder(boss, 0);
    EXPECT_EQ(made.Name(), "DiceSlotsHolder");
    EXPECT_EQ(made.SiblingIndex(), 0);
    EXPECT_EQ(made.Size(), boss.GetNode().Size());
    // The holder takes the boss's size, while its layout element still asks for the template's
    // 270.
    EXPECT_EQ(made.Get<LayoutElement>()->PreferredWidth(), 270.f);
    const auto* row = made.Get<HorizontalLayoutGroup>();
    ASSERT_TRUE(row);
    EXPECT_EQ(row->spacing, 40.f);
    EXPECT_EQ(row->alignment, ChildAlignment::MiddleCentre);
    EXPECT_EQ(row->childWidth, ChildSize::Own);
    EXPECT_EQ(row->childHeight, ChildSize::Own);
}

TEST_F(EnemyRowTest, ARevivingEnemyKeepsItsPlaceAndComesBackFaceUp) {
    Face({"barrow_guard", "barrow_rat"});
    const EntityView& card = *BattleView::CardOf(Enemy(0));
    // Unlike other enemies, this one stays in the list when it dies, so Enemy(0) still means the
    // guard further down.
    Kill(Enemy(0));
    game.Wait(1.0);
    EXPECT_TRUE(card.back->IsActiveSelf());
    EXPECT_EQ(game.TextOf("RoundsLeft"), "2 rounds");
    ExpectLinedUp();
    // Its holder is empty, but it is still its own: clearing the empty ones leaves the slots under their cards.
    GameplayEnemiesUI::Instance()->ClearEmptyDiceViewsHolders();
    game.Wait(0.05);
    EXPECT_EQ(game.Get("EnemySlots").ChildCount(), 2);
    ExpectDiceOnSlots();

    // An empty move ends the turn, so each pass takes one round off the wait until the revival.
    for (int round = 0; round < EnemyEntity::ReviveRounds; ++round) {
        game.MakeMove({});
        game.AwaitPlayersMove();
    }
    ASSERT_TRUE(Enemy(0).IsAlive());
    EXPECT_TRUE(BattleView::CardOf(Enemy(0))->front->IsActiveSelf());
    // The guard comes back on the card it had, with no second one beside it.
    EXPECT_EQ(game.Get("EnemyCards").ChildCount(), 2);
    EXPECT_EQ(BattleView::CardOf(Enemy(1))->GetNode().AnchoredPosition().y, GameplayEnemyView::RestingY);
    ExpectLinedUp();
}

TEST_F(EnemyRowTest, ATransformedEnemyShowsTheHealthThatItInherited) {
    Face({"barrow_rat", "vuvoradoz"});
    const Ref<EnemyEntity> old = Enemy(1);
    // Strikes until the old enemy object is gone, replaced by its new form. The loop has no other
    // end, so it relies on that change taking place.
    while (old) {
        old->ApplyDamage(20, {}, true);
        game.Wait(0.1);
    }
    game.Wait(1.0);

    EXPECT_EQ(game.Get("EnemyCards").ChildCount(), 2);
    // The change must leave the new card at full size.
    EXPECT_EQ(BattleView::CardOf(Enemy(1))->body->Scale(), Vec2(1.f));
    // The label has to follow the new enemy's own figures; one filled in before the health was
    // handed over would differ.
    EXPECT_EQ(game.TextOf("EnemyCard#2/HealthBar/Label"),
              fmt::format("{} / {}", Enemy(1).Health(), Enemy(1).MaxHealth()));
    ExpectLinedUp();
}

} // namespace
} // namespace Kestrun
