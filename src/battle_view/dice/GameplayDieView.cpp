/*
 * Draws a battle die by copying the pose of its physical body to the node and the cube in every
 * late update. Callers move the body, and the node and the cube follow; only the node's scale is
 * tweened here directly. Body positions are in edges on the x and z axes, and ShowBody and ToTable
 * convert between them and canvas units. The home flag and the slot together decide which size
 * RestoreSize goes back to.
 */
#include "battle_view/dice/GameplayDieView.h"

#include "battle/dice/GameplayDie.h"
#include "battle_view/dice/BattleArena.h"
#include "battle_view/dice/GameplayDieWall.h"
#include "battle_view/dice/roller/PhysicalDie.h"
#include "content/assets/AssetsDice.h"
#include "engine/input/Input.h"
#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/Cube.h"

#include <ranges>

namespace Kestrun::Gameplay {
namespace {

using FakeDiceRoller::RestingHeight;

constexpr float ResizeDuration = 0.3f;

constexpr float CarryHeight = 1.5f;
constexpr float CarryScale = 1.2f;
constexpr float LiftDuration = 0.12f;
/// A carried die leans into its motion: so many radians for each edge of lag, up to a limit.
constexpr float LeanPerLag = 0.3f;
constexpr float MaxLean = 0.5f;
constexpr float LagDecayRate = 12.f;

/// The share of a gap that is left after this frame, if it closes at a steady rate.
float LeftAfterFrame(float rate) {
    // Exponential, so that the decay doesn't depend on the frame rate: at a rate of 12, a frame of
    // 1/60 s leaves about 0.82.
    return std::exp(-rate * Time::DeltaTime());
}

Quat Lean(Vec2 lag) {
    const float distance = glm::length(lag);
    if (distance < 1e-3f)
        return NoTurn;
    // The axis lies flat and at right angles to the lag, so the top tips towards the motion. A lag
    // of 1 edge gives 0.3 radians, and the limit is reached at about 1.67 edges. Shorter lags have
    // returned above, since dividing by a length near zero would spoil the axis.
    return glm::angleAxis(std::min(distance * LeanPerLag, MaxLean), Vec3(lag.y, 0.f, -lag.x) / distance);
}

} // namespace

GameplayDieView* GameplayDieView::Of(const GameplayDie& die) {
    return die.GetNode().Get<GameplayDieView>();
}

GameplayDice GameplayDieView::DiceAt(Vec2 point) {
    GameplayDice dice;
    if (!BattleArena::HasInstance())
        return dice;
    const auto views = BattleArena::Instance()->DieViews();
    for (const GameplayDieView* view : views | std::views::reverse) {
        if (!view->dragging && view->Covers(point))
            dice.push_back(view->die);
    }
    return dice;
}

bool GameplayDieView::Covers(Vec2 point) const {
    return model->IsActiveAndEnabled() && GetNode().WorldRect().Contains(point);
}

void GameplayDieView::Refresh() {
    const bool grayedOut = die->IsGrayedOut();
    if (const auto* art = GameplayDieWall::ArtOf(die->DieType(), grayedOut))
        model->SetColor(art->dieBodyColor);

    for (int index = 0; index < std::ssize(walls); ++index) {
        DieSide* side = die->GetDieSide(index);
        if (!side)
            continue;
        GameplayDieWall& wall = *walls[static_cast<std::size_t>(index)];
        const bool onTop = index == die->RolledSideID();
        // This comes first: it puts the coloured sprites back and hides the effects, so graying
        // out and showing the effects have to follow it.
        wall.SetDieSide(*side, die->DieType());
        wall.SetGrayedOut(grayedOut);
        wall.SetHighlighted(onTop && highlighted);
        if (onTop && die->AreEffectsShown())
            wall.ShowEffects();
    }
}

void GameplayDieView::SetHighlighted(bool on) {
    if (std::exchange(highlighted, on) != on)
        Refresh();
}

void GameplayDieView::SetDragging(bool on) {
    dragging = on;
    carryLayer->SetEnabled(on);
    if (!on)
        return;
    // Cleared so that a later RestoreSize eases to the table's size, unless the die is sent home
    // first.
    atHome = false;
    ScaleTo(RestingScale() * CarryScale, LiftDuration);
}

void GameplayDieView::MoveToPointer() {
    const Vec3 position = ToTable(Input::PointerPosition(), CarryHeight);
    const Vec3 step = position - physicalDie->GetPose().position;
    // The step has to be measured before the body moves. Lag gathers here and decays in
    // OnLateUpdate, so a die that is held still straightens up.
    lag += Vec2(step.x, step.z);
    physicalDie->SetPosition(position);
}

void GameplayDieView::SetSlotPosition(Vec2 worldPosition, float scale) {
    const bool isFirst = !slot;
    slot = ToTable(worldPosition, RestingHeight);
    restingScale = scale;
    // A later slot moves the body at once, but its new scale waits for the next RestoreSize. Only
    // the first slot reveals the model, and a die at home then grows from nothing.
    if (!isFirst) {
        physicalDie->SetPosition(*slot);
        return;
    }
    model->SetActive(true);
    if (atHome) {
        GetNode().SetScale(0.f);
        JumpHome();
    }
}

void GameplayDieView::MoveHome() {
    atHome = true;
    physicalDie->RotateToRoundedForward(HomingDuration);
    RestoreSize();
    if (slot)
        physicalDie->MoveTo(*slot, HomingDuration).SetEase(Ease::OutCubic);
}

void GameplayDieView::JumpHome() {
    atHome = true;
    lag = Vec2(0.f);
    physicalDie->RotateToRoundedForward(0.f);
    RestoreSize();
    if (slot)
        physicalDie->SetPosition(*slot);
    // Shown now, so that the node is already in place for code that reads its position before the
    // next late update.
    ShowBody();
}

void GameplayDieView::RestartPosition() {
    physicalDie->ResetVelocity();
    if (slot)
        physicalDie->SetPosition(*slot);
}

float GameplayDieView::DistanceFromTable() const {
    // Height counts too, so a die that rests on the very middle is still RestingHeight away.
    return glm::length(physicalDie->GetPose().position);
}

void GameplayDieView::RevertToRolledPosition() {
    atHome = false;
    physicalDie->SetPosition(physicalDie->RolledPose().position);
    physicalDie->SetRotation(physicalDie->RolledPose().rotation);
    RestoreSize();
}

Tween GameplayDieView::PickUp(float duration) {
    atHome = false;
    return ScaleTo(0.f, duration);
}

void GameplayDieView::RestoreSize() {
    ScaleTo(atHome ? RestingScale() : 1.f, ResizeDuration);
}

void GameplayDieView::OnCreate() {
    model->SetActive(false);
}

void GameplayDieView::OnLateUpdate() {
    lag *= LeftAfterFrame(LagDecayRate);
    ShowBody();
}

void GameplayDieView::ShowBody() {
    const Pose pose = physicalDie->ShownPose();
    GetNode().SetLocalPosition(Vec2(pose.position.x, pose.position.z) * Edge);
    model->GetNode().SetScale(physicalDie->ModelScale());
    // The lean is multiplied from the left, so it tilts the die about the table's axes, whichever
    // way the die itself is turned.
    model->SetOrientation(Lean(lag) * pose.rotation);
    model->SetElevation((pose.position.y - RestingHeight) * Edge);
}

Tween GameplayDieView::ScaleTo(float scale, float duration) {
    // Two running tweens would both write the node's scale.
    resize.Kill();
    resize = Tween::Scale(GetNode(), scale, duration);
    return resize;
}

float GameplayDieView::RestingScale() const {
    return slot ? restingScale : 1.f;
}

Vec3 GameplayDieView::ToTable(Vec2 worldPoint, float height) const {
    const Vec2 point = GetNode().Parent()->ToLocal(worldPoint) / Edge;
    return {point.x, height, point.y};
}

} // namespace Kestrun::Gameplay
