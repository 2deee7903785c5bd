/*
 * Assembles the node tree of a battle in one pass, handing the results of earlier builders to
 * later ones. The arena's two tables go to the rules, while the arena, the hero's interface and
 * the window controller go on to the builders after them.
 */
#include "battle_view/BattleSceneLayout.h"

#include "battle/BattleRules.h"
#include "battle_view/BattleHost.h"
#include "battle_view/BattleMetrics.h"
#include "battle_view/BattleView.h"
#include "battle_view/dice/ArenaLayout.h"
#include "battle_view/dice/BattleArena.h"
#include "battle_view/hud/HudLayout.h"
#include "debug/DebugLayouts.h"
#include "engine/widgets/graphics/Canvas.h"
#include "tutorial/battle/BattleTutorialLayout.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/WindowControllerLayout.h"

namespace Kestrun::Gameplay {

void BuildBattleScene(Node& scene) {
    WindowController& windows = BuildWindowController(scene);
    Node& screen = Widgets::BuildSafeArea(scene, "BattleScreen");
    BattleArena& arena = BuildBattleArena(screen, BattleMetrics::TablePlace());

    // The rules start before the screen, whose parts then find the hero prepared.
    auto& view = screen.Add<BattleView>();
    auto& host = screen.Add<BattleHost>();
    BuildBattleRules(
        screen,
        {.view = {view, view}, .host = {host, host}, .heroTable = arena.HeroTable(), .enemyTable = arena.EnemyTable()});

    // Enemy and hero cards share this layer for their effects. Its own canvas gives it a sorting
    // order apart from the cards.
    Node& fxLayer = screen.AddChild("Fx");
    fxLayer.Add<Canvas>(FxSortingOrder);
    BuildEnemiesUI(screen, fxLayer);
    const GameplayHeroUI& heroUI = BuildHeroUI(screen, fxLayer);
    const GameplayUI& ui = BuildGameplayUI(screen, arena);
    // Comes after both interfaces, because it takes references to them.
    Tutorial::BuildBattleTutorial(screen, ui, heroUI, windows);
    BuildBattleDebug(screen);
}

} // namespace Kestrun::Gameplay
