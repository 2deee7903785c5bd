/*
 * Assembles a die on the node that already carries its `GameplayDie`: a physical body, a canvas
 * for carrying, and a cube with a wall of icons, cost and effects on each face. `DiceTable` calls
 * one of the two builders through its template whenever a die is added. Pictures and numbers are
 * not set here; the view is refreshed after the build.
 */
#include "battle_view/dice/DieLayout.h"

#include "battle/dice/GameplayDie.h"
#include "battle_view/dice/ArenaLayout.h"
#include "battle_view/dice/GameplayDieView.h"
#include "battle_view/dice/GameplayDieWall.h"
#include "battle_view/dice/roller/PhysicalDie.h"
#include "battle_view/status/EffectsViewLayout.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/Cube.h"
#include "ui/kit/Kit.h"

namespace Kestrun::Gameplay {
namespace {

constexpr float Edge = GameplayDieView::Edge;
constexpr float SingleIconSize = 0.74f * Edge;
constexpr float DoubleIconSize = 0.52f * Edge;
// Moves the two icons apart along the diagonal. Each reaches 0.16 + 0.26 = 0.42 of the edge from
// the centre and so stays within the face, while the two overlap by 0.2 of the edge in each
// direction.
constexpr float DoubleIconOffset = 0.16f * Edge;
constexpr float CostSize = 0.36f * Edge;
constexpr float EffectTileSize = 0.3f * Edge;

GameplayDieNumbers& BuildCost(Node& face) {
    Node& cost = Kit::Icon(face, "Cost", Sprite("dice/cost"), Anchor::TopLeft(CostSize, CostSize)).GetNode();
    auto& numbers = cost.Add<GameplayDieNumbers>();
    numbers.text = Kit::Label(cost, "Number", Theme::Small.Sized(34), Anchor::Stretch(-4));
    return numbers;
}

GameplayDieWall& BuildWall(Node& face) {
    const Anchor doubleIcon = Anchor::Centre(DoubleIconSize, DoubleIconSize);
    auto& wall = face.Add<GameplayDieWall>();
    // Children added later are drawn over earlier ones, so the surface has to come first, with the
    // icons, cost and effects after it.
    wall.surface = Kit::Icon(face, "Surface", {}, Anchor::Stretch());

    Image& highlight = Kit::Icon(face, "Highlight", Sprite("ui/highlight"), Anchor::Stretch(-22));
    highlight.SetColor(Theme::Ivory);
    // Starts hidden, as does anything that marks a state the new die is not yet in.
    highlight.SetActive(false);
    wall.highlight = highlight.GetNode();

    wall.singleIcon = Kit::Icon(face, "Icon", {}, Anchor::Centre(SingleIconSize, SingleIconSize));
    wall.doubleIcon1 = Kit::Icon(face, "FirstIcon", {}, doubleIcon.At(-DoubleIconOffset, -DoubleIconOffset));
    wall.doubleIcon2 = Kit::Icon(face, "SecondIcon", {}, doubleIcon.At(DoubleIconOffset, DoubleIconOffset));
    wall.numbers = BuildCost(face);
    wall.effectsView = BuildEffectsView(face, EffectTileSize, Anchor::BottomBand(EffectTileSize).At(0, -10));
    return wall;
}

GameplayDieView& BuildDie(Node& node, std::string name) {
    node.SetName(std::move(name));
    node.SetAnchor(Anchor::Centre(Edge, Edge));

    auto& view = node.Add<GameplayDieView>();
    // Requires that the node already has its `GameplayDie`; this builder does not add one.
    view.die = node.Get<GameplayDie>();
    view.physicalDie = node.Add<FakeDiceRoller::PhysicalDie>();
    view.carryLayer = node.Add<Canvas>(DiceSortingOrder, RenderMode::Camera);
    view.carryLayer->SetPlaneDistance(CarriedDiePlaneDistance);
    // While disabled, the die is drawn with the dice layer at 100. Enabled, its own canvas at 25
    // brings it in front of the other dice and of what lies at 50.
    view.carryLayer->SetEnabled(false);
    view.model = node.AddChild("Model").Add<Cube>();
    // Walls are appended in the order of the cube's faces, so `walls[i]` belongs to `Face(i)`.
    for (int index = 0; index < Cube::FaceCount; ++index)
        view.walls.emplace_back(BuildWall(view.model->Face(index)));
    return view;
}

} // namespace

// The two builders differ in the name alone, to which `DiceTable` adds its counter, as in
// "HeroDie1".
GameplayDieView& BuildHeroDie(Node& dieNode) {
    return BuildDie(dieNode, "HeroDie");
}

GameplayDieView& BuildEnemyDie(Node& dieNode) {
    return BuildDie(dieNode, "EnemyDie");
}

} // namespace Kestrun::Gameplay
