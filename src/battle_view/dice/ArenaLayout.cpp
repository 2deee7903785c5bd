/*
 * Builds the arena of a battle screen in code: backdrop, felt and emblem first, then a dice layer
 * with its own camera canvas, and last one table per side with a roller of its own. Both tables
 * share the dice layer, so it must exist before they are built. The pictures depend on the world
 * selected in the battle manager at the time of the call.
 */
#include "battle_view/dice/ArenaLayout.h"

#include "battle_view/dice/BattleArena.h"
#include "battle_view/dice/DicePointer.h"
#include "battle_view/dice/DiceTable.h"
#include "battle_view/dice/DieLayout.h"
#include "battle_view/dice/GameplayDieView.h"
#include "battle_view/dice/roller/CanvasPlaneDistController.h"
#include "content/assets/AssetsWorlds.h"
#include "data/campaign/BattleManager.h"
#include "engine/widgets/graphics/Canvas.h"
#include "ui/kit/Kit.h"

namespace Kestrun::Gameplay {
namespace {

using FakeDiceRoller::CanvasPlaneDistController;
using FakeDiceRoller::PhysicalDiceRoller;
using FakeDiceRoller::Thrower;

constexpr float RimWidth = 34.f;
constexpr float EmblemSize = 340.f;
// Farther away than the dice at 100, so what lies at this distance is drawn behind them, until 50
// brings it in front.
constexpr float UnderDicePlaneDistance = 150.f;

void BuildWorldArena(Node& screen, Node& table) {
    // The backdrop is added to the screen after the table. Taking over the table's index puts it
    // before the table, and so behind it.
    Kit::Backdrop(screen, ArenaPicture("battle")).GetNode().SetSiblingIndex(table.SiblingIndex());
    Kit::Icon(table, "Felt", ArenaPicture("table"), Anchor::Stretch());
    Kit::Icon(table, "Emblem", ArenaPicture("emblem"), Anchor::Centre(EmblemSize, EmblemSize));
}

DiceTable& BuildDiceTable(BattleArena& arena, std::string name, Thrower thrower, Template<GameplayDieView> die) {
    Node& node = arena.GetNode().AddChild(std::move(name));
    auto& table = node.Add<DiceTable>();
    table.roller = node.Add<PhysicalDiceRoller>(thrower);
    table.diceLayer = arena.diceLayer;
    table.dieTemplate = std::move(die);
    return table;
}

} // namespace

Sprite ArenaPicture(std::string_view part) {
    const int worldID = BattleManager::Instance()->SelectedWorldID();
    const auto* world = AssetsWorlds::Instance().GetWorldAsset(WorldID{worldID});
    // An unknown world is logged and gives an empty sprite, so the screen is still built.
    if (!world) {
        Log::Error("World {} has no arena", worldID);
        return {};
    }
    return Sprite(fmt::format("worlds/{}_{}", world->worldBattleArenaTemplate, part));
}

BattleArena& BuildBattleArena(Node& parent, const Anchor& place) {
    Node& root = parent.AddChild("Arena", place);
    auto& arena = root.Add<BattleArena>();
    BuildWorldArena(parent, root);

    // `DiceTable` measures this layer to set the bounds of its roller, so the inset also keeps
    // thrown dice off the rim.
    arena.diceLayer = root.AddChild("Dice", Anchor::Stretch(RimWidth));
    arena.diceLayer->Add<Canvas>(DiceSortingOrder, RenderMode::Camera).SetPlaneDistance(DicePlaneDistance);
    arena.diceLayer->Add<DicePointer>();
    arena.heroTable = BuildDiceTable(arena, "HeroRoller", Thrower::Player, BuildHeroDie);
    arena.enemyTable = BuildDiceTable(arena, "EnemyRoller", Thrower::Enemy, BuildEnemyDie);
    return arena;
}

void LayOnTable(Node& layer, BattleArena& arena) {
    layer.Add<Canvas>(DiceSortingOrder, RenderMode::Camera).SetPlaneDistance(UnderDicePlaneDistance);
    // One controller for each roller, as either side's dice may pass over the node.
    for (const auto& table : {arena.heroTable, arena.enemyTable})
        layer.Add<CanvasPlaneDistController>(*table->roller, OverDicePlaneDistance);
}

} // namespace Kestrun::Gameplay
