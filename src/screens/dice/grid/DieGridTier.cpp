/*
 * Fills one tier's row from a die's data and plays the unlocking of that tier. Setting up a row
 * stores the die and tier, brings the label, locks and cells up to date, and then hands each side
 * to the cell of its face. The unlocking moves temporary copies of the lock pictures, so a refresh
 * may hide the real ones first.
 */
#include "screens/dice/grid/DieGridTier.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/widgets/effects/Wobble.h"

namespace Kestrun {
namespace {

constexpr float UnlockSeconds = 2.5f;
constexpr float SlideDistance = 2000.f;
constexpr float LockWobble = 30.f;

/// Shown, whether or not the original is, and in its place.
Image& StandInFor(const Image& original) {
    const Node& source = original.GetNode();
    Node& copy = source.Parent()->AddChild(source.Name() + "Leaving", source.GetAnchor());
    // One place after the original, so the copy is drawn just above it and below whatever came
    // next.
    copy.SetSiblingIndex(source.SiblingIndex() + 1);
    auto& picture = copy.Add<Image>(original.GetSprite(), original.GetColor(), original.Mode());
    picture.SetHitTarget(false);
    return picture;
}

} // namespace

void DieGridTier::Init(Die& shownDie, int tier) {
    die = shownDie;
    dieTier = tier;
    RefreshTierInfo();
    PrepareTierSides();
}

void DieGridTier::RefreshTierInfo() {
    tierLabel->SetText(TierLabel(dieTier));
    const bool locked = !die->IsUnlocked() || !die->IsTierUnlocked(dieTier);
    lockedTierBg->SetActive(locked);
    lockedBg->SetActive(locked);
    // Only the row right above the die's tier has the icon: for a die at tier 2 that is row 3.
    lockIcon->SetActive(dieTier == die->Tier() + 1);
    for (const auto& cell : dieSideViews)
        cell->Refresh();
}

void DieGridTier::PrepareTierSides() {
    // Side IDs count from 1 and cells from 0, so side 6 goes to cell 5. Cells without a side in
    // this tier keep what they held.
    for (const Die::Side& side : die->GetDieSides(dieTier))
        GetDieSideView(static_cast<int>(side.dieSideID) - 1).Init(*die, side, dieTier);
}

void DieGridTier::Link(const DieGridTier& below) {
    for (int index = 0; index < Die::FaceCount; ++index)
        GetDieSideView(index).SetPrev(below.GetDieSideView(index));
}

void DieGridTier::Clear() {
    for (const auto& cell : dieSideViews)
        cell->SetEmpty();
}

void DieGridTier::SetShowDetailsAction(const DieGridSide::ShowDetails& action) {
    for (const auto& cell : dieSideViews)
        cell->SetShowDetailsAction(action);
}

void DieGridTier::AnimateTierUpgrade(int delayMilliseconds) {
    const float start = static_cast<float>(delayMilliseconds) / 1000.f;
    const Sequence unlocking(GetNode());
    const auto leave = [&](Node& standIn, const Tween& exit) {
        // With a delay of 500 the exit starts at 0.5 s and the copy is destroyed at 3 s, as the
        // exit ends.
        unlocking.Insert(start, exit).InsertCallback(start + UnlockSeconds, [&standIn] { standIn.Destroy(); });
    };

    Node& cover = StandInFor(*lockedBg).GetNode();
    leave(cover, Tween::MoveBy(cover, {SlideDistance, 0.f}, UnlockSeconds));
    Image& labelCover = StandInFor(*lockedTierBg);
    leave(labelCover.GetNode(), Tween::Fade(labelCover, 0.f, UnlockSeconds));
    if (dieTier == 0)
        return;
    Node& lock = StandInFor(*lockIcon).GetNode();
    unlocking.Insert(start, Wobble(lock, LockWobble, UnlockSeconds));
    leave(lock, Tween::Scale(lock, 0.f, UnlockSeconds));
}

} // namespace Kestrun
