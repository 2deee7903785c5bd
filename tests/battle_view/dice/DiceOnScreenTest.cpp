/*
 * Plays battles with dice on the screen and checks that positions, shown faces and slot labels
 * agree with what the rules have read. Tests usually force the sides of the next throw, wait until
 * the player may move, act through the pointer, and wait for the dice to rest before comparing. A
 * forced throw has to be announced after the battle has been entered and before the dice are
 * thrown. Other tests step in earlier, during the roll, the landing or the way home.
 */
#include "battle/GameplayCore.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle_view/BattleScreenTest.h"
#include "battle_view/dice/BattleArena.h"
#include "battle_view/dice/DiceTable.h"
#include "battle_view/dice/DieSlotViews.h"
#include "battle_view/dice/DropAreas.h"
#include "battle_view/dice/GameplayDieView.h"
#include "battle_view/dice/GameplayDieWall.h"
#include "battle_view/dice/roller/PhysicalDie.h"
#include "data/save/GameData.h"
#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/widgets/graphics/Cube.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/windows/WindowManager.h"

namespace Kestrun {
namespace {

class DiceOnScreenTest : public BattleScreenTest {
protected:
    static HeroDiceController& Dice() { return *Battle().heroDiceController; }
    static GameplayDieView& ViewOf(const GameplayDie& die) { return *GameplayDieView::Of(die); }

    /// The wall that faces the player squarely and upright.
    static GameplayDieWall* ShownWall(const GameplayDie& die) {
        // The model's rotation is applied to each wall's axes: the normal has to point along y, at
        // the viewer, and the wall's top along z. A cosine of 0.999 allows about two and a half
        // degrees. A die that is still tilted has no such wall and gives null.
        const glm::quat& turn = ViewOf(die).model->Orientation();
        for (std::size_t index = 0; index < Cube::Axes.size(); ++index) {
            if ((turn * Cube::Axes[index].normal).y > 0.999f && (turn * Cube::Axes[index].up).z > 0.999f)
                return ViewOf(die).walls[index];
        }
        return nullptr;
    }

    /// Every die lies in its slot and shows the side that the rules have read.
    static void ExpectDiceAtHome() {
        // Slots of both sides are found from the arena's parent, and there must be as many as
        // there are dice. Each slot needs an assigned die, as it is used without a check.
        const auto slots = BattleArena::Instance()->GetNode().Parent()->GetAllInChildren<DieSlotView>();
        EXPECT_EQ(slots.size(), BattleArena::Instance()->DieViews().size());
        for (const DieSlotView* slot : slots) {
            const GameplayDie& die = *slot->AssignedDie();
            SCOPED_TRACE(die.GetNode().Name());
            EXPECT_LT(glm::distance(die.GetNode().Position(), slot->seat->Position()), 1.f);
            EXPECT_NEAR(die.GetNode().WorldRect().Width(), slot->seat->WorldRect().Width(), 1.f);
            // This leaves just the helper, not the calling test, and keeps the next line from
            // using a null wall.
            ASSERT_TRUE(ShownWall(die));
            // Addresses are compared, so the wall must show the very side that was rolled and not
            // one that looks the same.
            EXPECT_EQ(ShownWall(die)->DieSide().Get(), &die.RolledSide());
        }
    }

    // The sides count from one while RolledSideID counts from zero, so a forced 6 is read as 5.
    void Start(std::vector<int> forcedSides = {1, 1, 1}) const {
        game.EnterBattle({.level = 12});
        Dice().FakeNextThrow(std::move(forcedSides));
        game.AwaitPlayersMove();
    }

    // The player's move can begin before the last movement has ended, and the extra half second
    // covers that before positions are compared.
    void AwaitRest() const {
        game.AwaitPlayersMove();
        game.Wait(0.5);
    }
};

TEST_F(DiceOnScreenTest, DiceEndInTheirSlotsShowingWhatTheRulesReadAndARerollMovesOnlyItsDie) {
    Start({2, 6, 4});
    ExpectDiceAtHome();
    EXPECT_EQ(HeroDie(1).RolledSideID(), 5);
    const int rerolls = Dice().RollsLeft(HeroDie(1));

    // The reroll throws a single die, so the list has one entry, and it belongs to the second die.
    // The first die keeps the side it had.
    Dice().FakeNextThrow({3});
    game.Drag(HeroDie(1).GetNode(), DropTags::Reroll);
    AwaitRest();

    ExpectDiceAtHome();
    EXPECT_EQ(HeroDie(0).RolledSideID(), 1);
    EXPECT_EQ(HeroDie(1).RolledSideID(), 2);
    // Slot labels count from one: "#1" belongs to HeroDie(0), which keeps its rerolls, and "#2" to
    // the die that has just used one.
    EXPECT_EQ(game.TextOf("HeroDieSlot#1"), std::to_string(rerolls));
    EXPECT_EQ(game.TextOf("HeroDieSlot#2"), std::to_string(rerolls - 1));

    Battle().Hero().AddEffect(std::make_shared<StickyEffect>());
    EXPECT_EQ(game.TextOf("HeroDieSlot#3"), "X");
}

TEST_F(DiceOnScreenTest, ABattleWithoutStaminaStillShowsTheCostsOnTheDiceAndInTheTooltip) {
    Start();
    const auto costsShown = [](const GameplayDie& die) {
        return std::ranges::count_if(ViewOf(die).walls,
                                     [](const auto& wall) { return wall->numbers->GetNode().IsActiveSelf(); });
    };
    const auto tooltipCost = [this] {
        game.Press(HeroDie(0).GetNode());
        game.Wait(0.5);
        // The target is expected in the tooltip too, so a missing cost cannot be mistaken for a
        // tooltip that did not open. The second wait lets it close before the next press.
        const bool shown = game.Sees("Tooltip/Cost");
        EXPECT_TRUE(game.Sees("Tooltip/Target"));
        game.Release();
        game.Wait(0.5);
        return shown;
    };
    EXPECT_EQ(costsShown(HeroDie(0)), 6);
    EXPECT_TRUE(tooltipCost());

    Battle().DisableStamina();
    for (const auto& die : Dice().DiceList())
        EXPECT_EQ(costsShown(*die), 6);
    EXPECT_TRUE(tooltipCost());
    // A die thrown after stamina was switched off must show its costs as well, not just the dice
    // that already lay there.
    Dice().FakeNextThrow({2});
    game.Drag(HeroDie(0).GetNode(), DropTags::Reroll);
    AwaitRest();
    EXPECT_EQ(costsShown(HeroDie(0)), 6);
}

TEST_F(DiceOnScreenTest, ADraggedDieFollowsTheFingerAndIsSpentOnlyWhereItHasAUse) {
    Start();
    GameplayDie& die = HeroDie(2);
    // The sprite is remembered while the die is still fresh, to show later that a spent die has a
    // different face.
    const Sprite colouredFace = ShownWall(die)->surface->GetSprite();
    const Vec2 table = BattleArena::Instance()->GetNode().Position();

    game.Press(die.GetNode());
    // The middle of the table has no use for a die, so it returns to its slot unspent.
    game.MoveTo(table);
    EXPECT_LT(glm::distance(die.GetNode().Position(), table), 1.f);
    game.Release();
    AwaitRest();
    EXPECT_TRUE(die.CanBeUsed());
    ExpectDiceAtHome();

    game.Drag(die.GetNode(), "EnemyCard");
    AwaitRest();
    game.Drag(HeroDie(0).GetNode(), DropTags::Sacrifice);
    AwaitRest();
    EXPECT_FALSE(die.CanBeUsed());
    EXPECT_TRUE(HeroDie(0).Sacrificed());
    EXPECT_NE(ShownWall(die)->surface->GetSprite(), colouredFace);

    // A spent die no longer follows the finger. The check is made with the pointer still down over
    // the table.
    game.Press(die.GetNode());
    game.MoveTo(table);
    ExpectDiceAtHome();
}

TEST_F(DiceOnScreenTest, ThePreviewSurvivesAMoveStraightFromADieOntoACard) {
    Start();
    const std::string untouched = game.TextOf("EnemyCard");

    game.Press(HeroDie(2).GetNode());
    game.MoveTo("EnemyDie1");
    // Over an enemy's die, the drop must find that die itself. The route then goes over one of the
    // hero's own dice, from which the last move jumps to the card in no time.
    EXPECT_EQ(DropHitsAt(Input::PointerPosition(), HeroDie(2)).die, Enemy(0).AssignedDice().front());
    game.MoveTo(HeroDie(1).GetNode());
    game.MoveTo("EnemyCard", 0.0);

    EXPECT_NE(game.TextOf("EnemyCard"), untouched);
}

TEST_F(DiceOnScreenTest, ADieThatIsSeizedTooEarlyComesAlongOnceItIsFree) {
    game.EnterBattle({.level = 12});
    Dice().FakeNextThrow({1, 1, 1});
    game.Until("the hero's throw", [] { return Dice().AreDiceRolling(); });
    // The dice have landed but cannot be taken yet. The press falls into this gap, and the small
    // move selects nothing.
    game.Until("the landing", [] { return !Dice().AreDiceRolling(); });
    GameplayDie& die = HeroDie(2);
    game.Press(die.GetNode());
    game.MoveTo(die.GetNode().Position() + Vec2(0.f, 30.f), 0.0);
    ASSERT_FALSE(Battle().SelectedHeroDie());

    // The pointer stays down throughout. Once the player may move, the same press must carry the
    // die to the enemy without being repeated.
    game.AwaitPlayersMove();
    game.MoveTo("EnemyCard");
    game.Release();
    AwaitRest();
    EXPECT_FALSE(die.CanBeUsed());
}

TEST_F(DiceOnScreenTest, ADieIsUsedOnAnotherDie) {
    game.EnterBattle({.level = 12, .dice = {302, 401}});
    // The forced 2 puts HeroDie(1) on its second side, which shackles the die it is dropped on.
    Dice().FakeNextThrow({1, 2, 1});
    game.AwaitPlayersMove();
    GameplayDie& target = *Enemy(0).AssignedDice().front();
    game.Drag(HeroDie(1).GetNode(), target.GetNode());
    AwaitRest();
    EXPECT_TRUE(target.Shackled());
    ExpectDiceAtHome();
}

TEST_F(DiceOnScreenTest, APressThatBeginsOverAWindowNeverReachesTheDieBeneath) {
    Start();
    const Vec2 die = HeroDie(0).GetNode().Position();
    game.Tap("Glossary");
    game.Wait(0.5);
    // The press lands on the window that covers the die. Closing the window while the pointer is
    // down must not hand the press on to the die, so the move to the sacrifice area has no effect.
    game.Press(die);
    WindowManager::Instance()->CloseAllWindows();
    game.Wait(0.5);
    game.MoveTo("SacrificeArea");
    EXPECT_FALSE(game.Sees("Tooltip"));
    game.Release();
    EXPECT_FALSE(HeroDie(0).Sacrificed());
}

TEST_F(DiceOnScreenTest, APressBecomesAHoldOnlyIfItStaysOnTheDieAndADragOnlyIfItMoves) {
    Start();
    int holds = 0;
    int drags = 0;
    const auto onHold = Battle().OnDieHeld.Subscribe([&holds](GameplayDie&) { ++holds; });
    const auto onDrag = Battle().OnDieDragStarted.Subscribe([&drags](GameplayDie&) { ++drags; });
    const Vec2 die = HeroDie(0).GetNode().Position();

    game.Press(die);
    // A drift of 8 within 0.3 seconds is still a hold and does not start a drag.
    game.MoveTo(die + Vec2(8.f, 0.f), 0.3);
    game.Release();
    EXPECT_EQ(std::pair(holds, drags), std::pair(1, 0));

    game.Press(die);
    // The die is left at once and the pointer then rests for as long as the hold above took. This
    // counts as a drag alone, so holds stays at 1.
    game.MoveTo(die + Vec2(0.f, 300.f), 0.05);
    game.Wait(0.3);
    game.Release();
    EXPECT_EQ(std::pair(holds, drags), std::pair(1, 1));
}

TEST_F(DiceOnScreenTest, ARerollTakesItsDiceOneAfterTheOtherToTheThrowersFirstPlace) {
    Start();
    DiceTable& table = *BattleArena::Instance()->heroTable;
    const auto bodyOf = [](std::size_t index) -> const FakeDiceRoller::PhysicalDie& {
        return *ViewOf(HeroDie(index)).physicalDie;
    };
    const float restingScale = HeroDie(1).GetNode().Scale().x;
    table.StartRoutine(table.PrepareThrow({HeroDie(0), HeroDie(1)}, true));

    game.Wait(0.25);
    // Both dice go to place 0, although the second has another index. After a quarter of a second
    // the first is there and growing, while the second is still shrinking elsewhere; a further
    // quarter second brings the second to the same point.
    const Vec3 spawn = table.roller->table.SpawnPoint(0, FakeDiceRoller::Thrower::Player);
    EXPECT_EQ(bodyOf(0).GetPose().position, spawn);
    EXPECT_GT(HeroDie(0).GetNode().Scale().x, 0.f) << "the first grows while the second shrinks";
    EXPECT_LT(HeroDie(1).GetNode().Scale().x, restingScale);
    EXPECT_NE(bodyOf(1).GetPose().position, spawn);

    game.Wait(0.25);
    EXPECT_EQ(bodyOf(1).GetPose().position, spawn);
    game.Wait(0.4);
    EXPECT_EQ(HeroDie(0).GetNode().Scale(), Vec2(1.f));
    EXPECT_EQ(HeroDie(1).GetNode().Scale(), Vec2(1.f));
}

TEST_F(DiceOnScreenTest, ATapOnTheTableSkipsAThrowAndTheSettingSkipsThemAll) {
    game.EnterBattle({.level = 12});
    game.Until("the hero's throw", [] { return Dice().AreDiceRolling(); });
    // A tap on the reroll area is not a tap on the table and leaves the throw running.
    game.Tap(DropTags::Reroll);
    EXPECT_TRUE(Dice().AreDiceRolling());
    game.Tap(BattleArena::Instance()->GetNode().Position());
    EXPECT_FALSE(Dice().AreDiceRolling());
    AwaitRest();
    ExpectDiceAtHome();

    GameData::SettingsData().autoSkip = true;
    const int rerolls = Dice().RollsLeft(HeroDie(0));
    game.Drag(HeroDie(0).GetNode(), DropTags::Reroll);
    // The falling number of rerolls proves that the throw has taken place. With the setting on, no
    // rolling may be seen at that moment.
    game.Until("the reroll", [rerolls] { return Dice().RollsLeft(HeroDie(0)) < rerolls; });
    EXPECT_FALSE(Dice().AreDiceRolling());
}

TEST_F(DiceOnScreenTest, EnemySlotsShowAnIntentionOnlyAfterTheThrowAndTheirDiceCloseRanks) {
    Face({"barrow_rat", "gloom_wolf", "barrow_rat"});
    // The dead enemy's slots must go with its dice, because the check below compares their numbers
    // as well as their places.
    Kill(Enemy(0));
    game.Wait(2.5);
    ExpectDiceAtHome();

    auto& enemyDice = *Battle().enemyDiceController;
    // One forced side for each die that is left after the first enemy's death.
    enemyDice.FakeNextThrow(std::vector<int>(enemyDice.DiceList().size(), 1));
    GameplayCore::Instance()->FinishPlayerPhase();
    game.Until("the enemies' throw", [&enemyDice] { return enemyDice.AreDiceRolling(); });
    EXPECT_FALSE(game.Sees("Offensive") || game.Sees("Defensive"));
    game.AwaitPlayersMove();
    EXPECT_TRUE(game.Sees("Offensive"));
}

TEST_F(DiceOnScreenTest, DiceMoveToTheirSlotsWhenTheScreenChangesItsShape) {
    Start();
    Screen::SetHeight(2340);
    game.Wait(0.1);
    ExpectDiceAtHome();
}

TEST_F(DiceOnScreenTest, ADieThatHasLeftTheTableIsPutBackOnItsSlot) {
    Start();
    const auto& body = *ViewOf(HeroDie(1)).physicalDie;
    // The body is put far outside the table. It has to be brought back near the origin and its
    // view must lie in the slot again.
    ViewOf(HeroDie(1)).physicalDie->SetPosition({60.f, 0.5f, 0.f});
    game.Wait(0.15);
    EXPECT_LT(glm::length(body.GetPose().position), 10.f);
    ExpectDiceAtHome();
}

TEST_F(DiceOnScreenTest, ADieStoppedOnItsWayHomeCanStillBeUsed) {
    game.EnterBattle({.level = 12});
    Dice().FakeNextThrow({1, 1, 1});
    game.Until("the dice on their way home", [] { return HeroDie(0).Moving(); });
    // The way home is cut off before its routine can finish, yet the die must stop counting as
    // moving at once. The drag afterwards shows that it still responds.
    HeroDie(0).StopAllRoutines();
    EXPECT_FALSE(HeroDie(0).Moving());

    game.AwaitPlayersMove();
    game.Drag(HeroDie(0).GetNode(), "EnemyCard");
    AwaitRest();
    EXPECT_FALSE(HeroDie(0).CanBeUsed());
}

} // namespace
} // namespace Kestrun
