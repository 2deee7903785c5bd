/*
 * Builds the node tree of a battle's rules and connects its components with each other and with
 * the interfaces passed in. Nothing is played here: the references have to be in place before the
 * components start, because the controller uses them from its `OnStart`.
 */
#include "battle/BattleRules.h"

#include "battle/GameplayController.h"
#include "battle/GameplayCore.h"
#include "battle/dice/EnemyDiceController.h"
#include "battle/dice/HeroDiceController.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/GameplayHeroController.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/PlainDiceTable.h"

namespace Kestrun::Gameplay {
namespace {

// Serves both sides, which differ only in the controller's type, the node's name and the table.
template <class Controller>
Controller& BuildDiceController(Node& parent, std::string name, const Ref<IDiceTable>& table) {
    auto& node = parent.AddChild(std::move(name));
    auto& controller = node.Add<Controller>();
    controller.table = table;
    // Without a table from the caller, a plain one goes on the same node, so the controller has a
    // table either way.
    if (!table) {
        auto& plainTable = node.Add<PlainDiceTable>();
        controller.table = Ref<IDiceTable>(plainTable, plainTable);
    }
    return controller;
}

} // namespace

GameplayController& BuildBattleRules(Node& parent, const BattleInterfaces& interfaces) {
    auto& root = parent.AddChild("BattleRules");
    auto& presentation = root.Add<BattlePresentation>();
    presentation.view = interfaces.view;
    presentation.host = interfaces.host;
    // `GameplayController::OnStart` reaches for the core's instance, so the core has to be part of
    // the tree as well.
    root.Add<GameplayCore>();

    auto& controller = root.Add<GameplayController>();
    controller.heroController = root.AddChild("HeroSide").Add<GameplayHeroController>();
    controller.heroDiceController = BuildDiceController<HeroDiceController>(root, "HeroDice", interfaces.heroTable);
    controller.enemyController = root.AddChild("EnemySide").Add<GameplayEnemiesController>();
    controller.enemyDiceController = BuildDiceController<EnemyDiceController>(root, "EnemyDice", interfaces.enemyTable);
    // Set last, as both enemy controllers have to exist first.
    controller.enemyController->diceController = controller.enemyDiceController;
    return controller;
}

} // namespace Kestrun::Gameplay
