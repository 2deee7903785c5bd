// The driver's shortcuts into a battle.

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/GameplayDie.h"
#include "battle/dice/HeroDiceController.h"
#include "battle_view/BattleView.h"
#include "battle_view/cards/EntityView.h"
#include "battle_view/dialogues/DialogueWindow.h"
#include "battle_view/dice/DropAreas.h"
#include "battle_view/hud/GameplayHeroUI.h"
#include "battle_view/spells/SpellsPanel.h"
#include "core/SceneManagerHelper.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "playtest/battles/SensiblePlayer.h"
#include "playtest/driver/Driver.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;

namespace {

// Makes the player's choices in the managers directly, without touching the menu. A locked hero,
// die or level is unlocked on the way, so any existing hero works from a fresh data folder.
void Select(const Driver::Battle& battle) {
    HeroManager& heroes = *HeroManager::Instance();
    const Ref<Hero> hero = heroes.GetHero(battle.hero);
    if (!hero)
        throw Failure("There is no such hero");
    if (!hero->IsUnlocked())
        heroes.UnlockHero(battle.hero);

    // The hero's own die comes first and the battle's dice follow in their order: with the default
    // {101, 201} three dice are selected.
    std::vector<int> dice{hero->HeroContent().heroDieID};
    for (const int die : battle.dice) {
        DieManager::Instance()->UnlockDie(die);
        dice.push_back(die);
    }
    hero->SelectDice(dice);

    BattleManager& campaign = *BattleManager::Instance();
    campaign.UnlockLevel(battle.world, battle.level);
    campaign.SelectWorld(battle.world);
    campaign.SelectLevel(battle.level);
    campaign.SelectHero(*hero);
}

// The turn alone is not enough, because a die still in motion has no settled place to start a drag
// from. The controller is dereferenced here, so a battle must exist.
bool AreDiceReady() {
    const GameplayController& battle = *GameplayController::Instance();
    return IsPlayersMove() && !battle.HasResult() &&
           std::ranges::none_of(battle.heroDiceController->DiceList(), &GameplayDie::Moving);
}

// A target without a die must have an entity, which is touched on its card.
Spot SpotOf(const Target& target) {
    return target.Die() ? target.Die()->GetNode() : BattleView::CardOf(*target.Entity())->GetNode();
}

} // namespace

void Driver::EnterBattle(const Battle& battle) const {
    ReachMenu();
    Select(battle);
    BattleManager::Instance()->StartBattle();
    Until("the battle", [] { return Scenes::Find(SceneManagerHelper::BattleScene) != nullptr; });
}

void Driver::AwaitPlayersMove() const {
    // The test for a battle comes first: once it has been left, there is no controller for
    // AreDiceReady to ask.
    SkipDialoguesUntil([] { return !GameplayCore::Instance() || AreDiceReady(); });
}

void Driver::AwaitMoveOrResult() const {
    // There is no test for a battle that was left, so one must exist for as long as this waits.
    SkipDialoguesUntil([] { return AreDiceReady() || GameplayController::Instance()->HasResult(); });
}

void Driver::SkipDialoguesUntil(const std::function<bool()>& condition) const {
    const auto inDialogue = [] { return WindowManager::Instance()->IsActiveWindow<DialogueWindow>(); };
    while (true) {
        Until("the player's move", [&] { return condition() || inDialogue(); });
        // An open dialogue outranks the condition. If both hold, the dialogue is skipped and the
        // condition is asked again.
        if (!inDialogue())
            return;
        SkipDialogue();
    }
}

void Driver::SkipDialogue() const {
    TapWhenReady("DialogueWindow/Skip");
    // Without this wait, a caller that loops could still find the closing window and wait for its
    // button again.
    UntilGone("DialogueWindow");
}

void Driver::PickUpSpell(SpellID spell) const {
    constexpr double SlideSeconds = 0.5;
    constexpr Vec2 ClearOfTheDrawer(0.f, 500.f);
    if (!GameplayHeroUI::Instance()->spellsPanel->IsShown()) {
        TapWhenReady("BottomPanel/Spells");
        Wait(SlideSeconds);
    }
    const std::string view = "SpellList/" + EnumName(spell);
    ScrollTo(view);
    // Read only after the scrolling, which moves the icon.
    const Vec2 icon = Spot(view + "/Icon").Point();
    Press(icon);
    MoveTo(icon + ClearOfTheDrawer, 0.2);
    Wait(SlideSeconds);
}

void Driver::StartBattle(const Battle& battle) const {
    EnterBattle(battle);
    AwaitPlayersMove();
}

void Driver::MakeMove(const Move& move) const {
    switch (move.kind) {
    case Move::Kind::UseDie: Drag(move.die->GetNode(), SpotOf(move.target)); break;
    case Move::Kind::Reroll: Drag(move.die->GetNode(), DropTags::Reroll); break;
    case Move::Kind::Sacrifice: Drag(move.die->GetNode(), DropTags::Sacrifice); break;
    case Move::Kind::CastSpell:
        // This leaves the finger down, so the move and the release below complete one single drag.
        PickUpSpell(move.spell);
        MoveTo(SpotOf(move.target));
        Release();
        break;
    case Move::Kind::FinishTurn:
        TapWhenReady("EndTurn");
        if (GameplayCore::Instance()->CanRollDice())
            TapWhenReady("Confirm");
        break;
    }
}

void Driver::PlayMoves(int count) const {
    SensiblePlayer player;
    AwaitPlayersMove();
    // The wait before each round also returns when the battle was left, and the test for it here
    // keeps MakeMove from running without one.
    for (int made = 0; made < count && GameplayCore::Instance(); ++made) {
        MakeMove(player.ChooseMove());
        AwaitPlayersMove();
    }
}

} // namespace Playtest
