// What the monkey does in a battle.

#include "battle/GameplayController.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle_view/BattleView.h"
#include "battle_view/cards/EntityView.h"
#include "battle_view/dice/DropAreas.h"
#include "playtest/battles/SensiblePlayer.h"
#include "playtest/monkey/Monkey.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/TutorialHintWindow.h"

namespace Playtest {

using namespace Kestrun;

namespace {

constexpr double LongestTurnSeconds = 120.0;

Vec2 MiddleOf(const Node& node) {
    return node.WorldRect().Centre();
}

/// Where it lies, or the middle of the screen if there is no such node.
Vec2 MiddleOf(std::string_view name) {
    // FindActive also finds nodes that are scrolled out of view, so the drag or tap is tried there
    // all the same.
    const Node* node = Sight::FindActive(name);
    return MiddleOf(node ? *node : World::Current().Root());
}

Vec2 MiddleOf(const Target& target) {
    // A target without a die is taken to be an entity, and its card is the place to aim at.
    return MiddleOf(target.Die() ? target.Die()->GetNode() : BattleView::CardOf(*target.Entity())->GetNode());
}

} // namespace

// A tutorial hint leaves the battle playable, while another active window takes precedence over
// it. The window manager is asked only once there is a battle.
bool Monkey::IsFighting() {
    if (!GameplayController::Instance())
        return false;
    const Window* window = WindowManager::Instance()->CurrentActiveWindow();
    return !window || dynamic_cast<const TutorialHintWindow*>(window);
}

void Monkey::Fight() {
    if (mood != Mood::Frantic && whim.Chance(0.7f))
        AwaitMove();
    // The wait may have ended because the battle is over or a window has opened, so this has to be
    // asked again.
    if (!IsFighting())
        return TouchSomething();

    // On the player's move an eager monkey plays sensibly in 90% of cases; the rest is split
    // evenly between a die and any control, 5% each.
    if (IsPlayersMove() && whim.Chance(mood == Mood::Eager ? 0.9f : 0.35f))
        MakeSensibleMove();
    else if (whim.Chance(0.5f))
        TouchDie();
    else
        TouchSomething();
}

void Monkey::AwaitMove() {
    for (double waited = 0.0; IsFighting() && !IsPlayersMove(); waited += Time::LongestStep) {
        // A tutorial may hold the battle up until it has been answered.
        if (Hands::App().QuitRequested() || (learning && waited > 2.0))
            return;
        // While learning, the loop ends after about 2 s, so this limit matters only without a
        // tutorial.
        if (waited > LongestTurnSeconds)
            throw Failure("The battle never comes back to the player");
        Paws::Wait(Time::LongestStep);
    }
}

// Plays the move by dragging or tapping as a player would, so it passes through the game's
// handling of touches. Kinds without a die end the turn.
void Monkey::MakeSensibleMove() {
    const Move move = SensiblePlayer::ChooseMoveWithoutSpells();
    Note("make a sensible move");
    switch (move.kind) {
    case Move::Kind::UseDie: return paws.Drag(MiddleOf(move.die->GetNode()), MiddleOf(move.target));
    case Move::Kind::Reroll: return paws.Drag(MiddleOf(move.die->GetNode()), MiddleOf(DropTags::Reroll));
    case Move::Kind::Sacrifice: return paws.Drag(MiddleOf(move.die->GetNode()), MiddleOf(DropTags::Sacrifice));
    default: return paws.Tap(MiddleOf("EndTurn"));
    }
}

void Monkey::TouchDie() {
    const GameplayController& battle = *GameplayController::Instance();
    const GameplayDice dice =
        whim.Chance(0.8f) ? battle.heroDiceController->DiceList() : battle.enemyDiceController->DiceList();
    if (dice.empty())
        return TouchAnywhere();
    const Node& die = whim.OneOf(dice)->GetNode();
    // Describes the die as a touchable that drags, so Touch will drag it in 75% of cases, and
    // counts all dice as one kind.
    Touch({"Table/Die", die.WorldRect(), MiddleOf(die), true});
}

// Needs a running battle. Each card is entered twice to make it likelier: with 8 dice and 4 cards
// there are 3 + 8 + 8 = 19 entries, and a card is drawn in 8 of 19 cases.
Vec2 Monkey::DropPoint() {
    const GameplayController& battle = *GameplayController::Instance();
    std::vector<Vec2> points{paws.Anywhere(), MiddleOf(DropTags::Reroll), MiddleOf(DropTags::Sacrifice)};
    for (const GameplayDice& dice : {battle.heroDiceController->DiceList(), battle.enemyDiceController->DiceList()}) {
        for (const auto& die : dice)
            points.push_back(MiddleOf(die->GetNode()));
    }
    for (const Touchable& touchable : Touchables()) {
        if (touchable.kind.ends_with("Card"))
            points.insert(points.end(), 2, touchable.point);
    }
    return whim.OneOf(points);
}

} // namespace Playtest
