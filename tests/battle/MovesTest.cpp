/*
 * Exercises what the player can do in a turn: drop dice on targets, reroll or sacrifice them, cast
 * spells, and look at previews before letting go. Drop leaves its command or throw running, while
 * Use, Reroll and Sacrifice are played through as whole moves; tests about timing rely on the
 * difference. A throw can be given a length to catch dice in the air. The recorded part of the
 * fixture holds what the player would be shown, such as the preview and the highlighted targets.
 */
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "support/rules/BattleTest.h"

namespace Kestrun {
namespace {

using enum DieActionType;
using testing::ElementsAre;

class MovesTest : public BattleTest {
protected:
    // Throws when no preview is shown, so a test cannot mistake a missing preview for one without
    // changes.
    EntityChange Previewed(GameplayEntity& entity) { return recorded.preview.value().GetEntityChange(entity); }
    static int RollsLeft(int die) { return Battle().heroDiceController->RollsLeft(HeroDie(die)); }
};

TEST_F(MovesTest, StaminaIsAskedForOnlyByADropOnATarget) {
    HeroDice({Side(Damage, 4).Costs(5), Side(Damage, 4).Costs(5), Side()});
    Begin();
    int warnings = 0;
    Battle().OnNotEnoughStamina.AddListener([&] { ++warnings; });

    Use(0, Enemy());
    // The first die leaves 1 stamina of 6, so this drop is refused with a warning and the die
    // stays unspent.
    Use(1, Enemy());
    EXPECT_EQ(std::tuple(Enemy().Health(), Hero().Stamina(), warnings), std::tuple(96, 1, 1));

    // Sacrificing needs no stamina and gives some: 2 for the die that costs 5, then 1 for the
    // blank one. The second try on the blank die gives nothing.
    Sacrifice(1);
    EXPECT_EQ(Hero().Stamina(), 3);
    Sacrifice(2);
    Sacrifice(2);
    EXPECT_EQ(Hero().Stamina(), 4);
    EXPECT_FALSE(Battle().heroDiceController->HasUnusedDie());

    EndTurn();
    // With stamina switched off a die costing 5 works at 0, and no further warning comes.
    Battle().DisableStamina();
    Use(0, Enemy());
    EXPECT_EQ(std::tuple(Enemy().Health(), Hero().Stamina(), warnings), std::tuple(92, 0, 1));
}

TEST_F(MovesTest, ADropTakesTheFirstThingUnderItThatCounts) {
    HeroDice({Side(Damage, 4), Side(Damage, 4), Side(Damage, 4)});
    Begin();
    // The drop touches an enemy and both areas at once, so the outcome shows which of them comes
    // first.
    const auto dropOnEverything = [&](int die) {
        Drop(die, {.enemy = Enemy(), .rerollArea = true, .sacrificeArea = true});
        Settle();
    };

    dropOnEverything(0);
    EXPECT_EQ(std::tuple(Enemy().Health(), RollsLeft(0)), std::tuple(96, 2));

    // With the enemy out of play the reroll area is next, as long as rolls are left. When the two
    // are used up, the same drop becomes a sacrifice.
    Enemy().SetTargetable(false);
    for (const int left : {1, 0}) {
        dropOnEverything(1);
        EXPECT_EQ(RollsLeft(1), left);
    }
    EXPECT_FALSE(HeroDie(1).Sacrificed());
    dropOnEverything(1);
    EXPECT_TRUE(HeroDie(1).Sacrificed());

    Battle().SetRerollsEnabled(false);
    Battle().SetSacrificingEnabled(false);
    // Nothing under the die counts any more, so it comes back usable with both rolls left.
    dropOnEverything(2);
    EXPECT_TRUE(HeroDie(2).CanBeUsed());
    EXPECT_EQ(std::tuple(Enemy().Health(), RollsLeft(2)), std::tuple(96, 2));
}

TEST_F(MovesTest, ARerollThrowsOnlyThatDieAndCorneredMakesItHurt) {
    HeroDieWithFaces({Side(Damage, 1), Side(Damage, 2)});
    HeroDieWithFaces({Side(Damage, 1), Side(Damage, 2)});
    // The health must be set before Begin, which builds the hero from it.
    HeroRow().heroHealth = 4;
    Begin();
    Give<CorneredEffect>(Hero(), 2, 1);
    Hero().AddShield(5);

    Battle().BeginDrag(HeroDie(1));
    Battle().RerollAreaEnter();
    // The 5 shield plays no part: Cornered takes its 2 straight from health, from 4 to 2 at the
    // first reroll and to 0 at the next.
    EXPECT_EQ(Previewed(Hero()), EntityChange{.healthChange = -2});
    Reroll(1, 2);
    EXPECT_EQ(std::tuple(HeroDie(0).RolledSideID(), HeroDie(1).RolledSideID(), Hero().Health()), std::tuple(0, 1, 2));

    Reroll(1);
    EXPECT_TRUE(Lost());
}

TEST_F(MovesTest, FromItsDropARerolledDieIsOutOfReachAndNoSecondRerollStarts) {
    HeroDieWithFaces({Side(Damage, 1), Side(Damage, 2)});
    HeroDice({Side(Damage, 1)});
    Begin();
    throwSeconds = 1;
    heroFaces = {2};
    Drop(0, {.rerollArea = true});

    // Two moments are tried: first the reroll has been accepted but the dice are not yet rolling,
    // then the die is in the air. In both, the rerolled die cannot strike and the other one cannot
    // start a reroll.
    for (const bool thrown : {false, true}) {
        PlayUntil([&] { return Battle().heroDiceController->AreDiceRolling() == thrown; });
        Drop(0, DropHits::On(Enemy()));
        Drop(1, {.rerollArea = true});
    }
    Settle();

    EXPECT_EQ(std::tuple(Enemy().Health(), HeroDie(0).RolledSideID()), std::tuple(100, 1));
    EXPECT_EQ(std::tuple(RollsLeft(0), RollsLeft(1)), std::tuple(1, 2));
}

TEST_F(MovesTest, ANewTurnThrowsOnlyOnceTheRerollOfTheLastHasLanded) {
    HeroDieWithFaces({Side(Damage, 1), Side(Damage, 2), Side(Damage, 3)});
    Begin();
    throwSeconds = 1;
    // The reroll takes face 2 and the throw of the new turn face 3. If the throws came the other
    // way round, the die would end on side ID 1 instead of 2.
    heroFaces = {2, 3};
    Drop(0, {.rerollArea = true});

    // The spell brings on the new turn while the die is still in the air. Two rolls left
    // afterwards show that the count was renewed.
    Cast(SpellID::Clockwork, Hero());

    EXPECT_EQ(std::tuple(HeroDie(0).RolledSideID(), RollsLeft(0)), std::tuple(2, 2));
}

TEST_F(MovesTest, NoDieMovesOnceTheTurnIsFinishedThoughItsLastBlowIsStillOnItsWay) {
    HeroDice({Side(Damage), Side(Damage)});
    Begin();
    Drop(0, DropHits::On(Enemy()));
    Phases().FinishPlayerPhase();

    // Stamina stays at 5, what the first die left. An accepted sacrifice would have raised it.
    Sacrifice(1);

    EXPECT_EQ(Hero().Stamina(), 5);
}

TEST_F(MovesTest, ADieDroppedWhileACommandRunsComesBackUnspent) {
    HeroDice({Side(Damage, 4), Side(Damage, 1)});
    Begin();
    Drop(0, DropHits::On(Enemy()));
    // The command of the first die is still running, so this one neither strikes nor costs
    // anything: 96 health and 5 stamina are the work of the first alone.
    Use(1, Enemy());

    EXPECT_EQ(std::tuple(Enemy().Health(), Hero().Stamina()), std::tuple(96, 5));
    EXPECT_TRUE(Battle().CanDragDie(HeroDie(1)));
}

TEST_F(MovesTest, ADragThatIsInterruptedUsesNothingAndLetsGoOfTheDie) {
    Begin();
    int dragsEnded = 0;
    Battle().OnDieDragEnded.AddListener([&](GameplayDie&) { ++dragsEnded; });
    Battle().BeginDrag(HeroDie(0));
    EXPECT_THAT(recorded.highlighted, ElementsAre(Target(Hero()), Target(Enemy())));

    // The pause comes between picking the die up and letting it go. The drop must still clear the
    // selection, the dragged die and the highlights, and report the end of the drag once.
    recorded.paused = true;
    Battle().Drop(HeroDie(0), DropHits::On(Enemy()));
    Settle();

    EXPECT_EQ(Enemy().Health(), 100);
    EXPECT_FALSE(Battle().SelectedHeroDie() || recorded.draggedDie);
    EXPECT_TRUE(recorded.highlighted.empty());
    EXPECT_EQ(dragsEnded, 1);
}

TEST_F(MovesTest, APreviewSumsUncappedChangesAndChangesNothing) {
    HeroDice({Side(Damage, 3).Then(Damage, 4).Costs(2)});
    Begin();
    Enemy().AddShield(2);
    Give<CrippledEffect>(Hero(), 1);

    // Without a die in hand, pointing at an enemy shows nothing.
    Enemy().OnMouseEnterEvent.Raise();
    EXPECT_FALSE(recorded.preview);

    Battle().BeginDrag(HeroDie(0));
    Enemy().OnMouseEnterEvent.Raise();
    // Each action is reckoned against the 2 shield as it stands now: 3 takes 2 shield and 1
    // health, 4 takes 2 shield and 2 health. The sum is -4 shield and -3 health, where the real
    // blows would take 2 and 5.
    EXPECT_EQ(Previewed(Enemy()), (EntityChange{.healthChange = -3, .shieldChange = -4}));
    EXPECT_EQ(Previewed(Hero()), (EntityChange{.healthChange = -2, .staminaChange = -2}));
    EXPECT_EQ(std::tuple(Enemy().Health(), Enemy().Shield(), Hero().Stamina()), std::tuple(100, 2, 6));

    Enemy().OnMouseExitEvent.Raise();
    EXPECT_FALSE(recorded.preview);
}

TEST_F(MovesTest, ACrippledHeroIsShownTheHealthThatEachDieReallyTakes) {
    // Crippled charges what the side costs once the die is done: nothing after a Momentum or a cleanse.
    HeroDice({Side(Damage, 3).Then(BuffMomentum).With(DieActionKeyword::Self).Costs(2),
              Side(Heal, 2).Then(Cleanse).OnSelf().Costs(2), Side(Damage).Costs(2)});
    Begin();
    Hero().SetHealth(15, false);
    Give<CrippledEffect>(Hero(), 1);
    Give<MarkEffect>(Hero(), 1);
    // Shows one die on one target, keeps what it would do to the hero and hides the preview, so
    // that the next call starts without one.
    const auto previewOnHero = [this](int die, const Target& target) {
        Battle().BeginDrag(HeroDie(die));
        Battle().ShowTargetActionResult(target);
        const EntityChange change = Previewed(Hero());
        Battle().HideDieUseResult();
        return std::tuple(change.healthChange, change.staminaChange);
    };

    EXPECT_EQ(previewOnHero(0, Enemy()), std::tuple(0, -2));
    EXPECT_EQ(previewOnHero(1, Hero()), std::tuple(2, -2));
    // The cost of 2 is raised to 3 by the mark.
    EXPECT_EQ(previewOnHero(2, Enemy()), std::tuple(-3, -2));
    Use(0, Enemy());
    EXPECT_EQ(Hero().Health(), 15);
    Use(2, Enemy());
    EXPECT_EQ(Hero().Health(), 12);
    // The cleansing die goes last, since it takes away the effects that make the die before it
    // hurt.
    Use(1, Hero());
    EXPECT_EQ(std::tuple(Hero().Health(), Hero().Stamina()), std::tuple(14, 0));
}

TEST_F(MovesTest, ASpellTakesItsChargeOnlyWhenItIsReallyCast) {
    HeroRow().heroMana = 1;
    Begin();
    Spell& shield = *Spells().GetSpell(SpellID::Shield);
    int warnings = 0;
    const auto listener = GameplayEvents::OnNotEnoughMana.Subscribe([&] { ++warnings; });

    // There is mana but no charge yet. The attempts that follow have charges, and fail on the
    // wrong target, on no target and on a command that is still running.
    EXPECT_FALSE(Battle().TryCastSpell(SpellID::Shield, Hero()));
    shield.AddCharges(2);
    EXPECT_FALSE(Battle().TryCastSpell(SpellID::Shield, Enemy()));
    EXPECT_FALSE(Battle().TryCastSpell(SpellID::Shield, {}));
    Drop(0, DropHits::On(Enemy()));
    EXPECT_FALSE(Battle().TryCastSpell(SpellID::Shield, Hero()));
    Settle();
    EXPECT_EQ(std::tuple(shield.Charges(), Hero().CurrentMana(), Hero().Shield()), std::tuple(2, 1, 0));

    EXPECT_TRUE(Battle().TryCastSpell(SpellID::Shield, Hero()));
    Settle();
    // A charge is left but the one mana is gone. This is the refusal that raises the warning; the
    // earlier ones raise none.
    EXPECT_FALSE(Battle().TryCastSpell(SpellID::Shield, Hero()));
    EXPECT_EQ(std::tuple(shield.Charges(), Hero().CurrentMana(), Hero().Shield(), warnings), std::tuple(1, 0, 30, 1));
}

TEST_F(MovesTest, ARerollStoppedInMidThrowLeavesNoFlagUpAndTheNextTurnComes) {
    HeroDieWithFaces({Side(Damage, 1), Side(Damage, 2)});
    Begin();
    throwSeconds = 1;
    auto& dice = *Battle().heroDiceController;
    Drop(0, {.rerollArea = true});
    PlayUntil([&dice] { return dice.AreDiceRolling(); });

    // Stopping cuts the throw off before it can end by itself, so the flags have to be lowered by
    // the stop. A flag left up would hold back the next turn's roll.
    Battle().StopAllRoutines();
    EXPECT_FALSE(Battle().ArePlayerDiceRerolling());
    EXPECT_FALSE(dice.AreDiceRolling());
    EXPECT_FALSE(dice.IsRollUnderWay());

    throwSeconds = 0;
    EndTurn();
    EXPECT_TRUE(Phases().CanRollDice());
    EXPECT_EQ(RollsLeft(0), 2);
}

} // namespace
} // namespace Kestrun
