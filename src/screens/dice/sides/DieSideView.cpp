/*
 * Draws a side of a die from its content: background, action icons, stamina cost and effect icons.
 * SetDieSide remembers the side and the type, which the details window later uses, and redraws
 * everything. Callers that want another cost text or grayness must set it afterwards, since each
 * SetDieSide overwrites both.
 */
#include "screens/dice/sides/DieSideView.h"

#include "battle_view/status/EffectsView.h"
#include "content/assets/AssetsDice.h"
#include "data/dice/Die.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void DieSideView::SetDieSide(const ContentDice::ParsedDieSide& side, DieType type) {
    dieSideContent = side;
    // Stored before ShowArt, which picks the art by this field.
    dieType = type;
    SetCostText(std::to_string(side.sideStaminaCost));
    ShowArt(side.actionFirst.actionType, side.actionSecond.actionType);
    SetGrayscale(side.actionFirst.actionType, side.actionSecond.actionType);
    effectsView->Refresh(side.sideTarget, side.SideKeywords());
}

void DieSideView::SetDieSide(const Die& die, const ContentDice::ParsedDieSide& side) {
    SetDieSide(side, die.DieType());
}

void DieSideView::ShowArt(DieActionType first, DieActionType second) {
    const auto* art = AssetsDice::Instance().GetDieAsset(dieType);
    // A type without art of its own is drawn with the gray set.
    if (!art)
        art = AssetsDice::Instance().GetGrayDieAsset();
    background->SetSprite(art->dieWallSprite);

    // An icon for the pair as a whole is preferred. If there is none, the sprite is empty and the
    // two actions get an icon each.
    const Sprite whole = art->GetSideIconSprite(first, second);
    singleIcon->SetSprite(whole);
    // Both kinds of icon are switched every time, because the same tile may have shown a side of
    // the other kind before.
    singleIcon->SetActive(static_cast<bool>(whole));
    doubleIcon1->SetActive(!whole);
    doubleIcon2->SetActive(!whole);
    if (whole)
        return;
    // None as the second action asks for the icon of one action alone.
    doubleIcon1->SetSprite(art->GetSideIconSprite(first, DieActionType::None));
    doubleIcon2->SetSprite(art->GetSideIconSprite(second, DieActionType::None));
}

void DieSideView::SetGrayedOut(bool grayedOut) {
    // Inactive graphics are included, so the icons not in use, or a tile that is still hidden,
    // take the state as well.
    for (auto* graphic : GetNode().GetAllInChildren<GrayableGraphic>(IncludeInactive::Yes))
        graphic->SetGrayedOut(grayedOut);
}

void DieSideView::SetGrayscale(DieActionType firstAction, DieActionType secondAction) {
    // One action is enough to keep the color; a side is gray only when both are None.
    SetGrayedOut(firstAction == DieActionType::None && secondAction == DieActionType::None);
}

void DieSideView::SetCostText(std::string text) {
    value->SetText(std::move(text));
}

void DieSideView::SetOld(bool state) {
    effectsView->SetOld(state);
}

void DieSideView::OpenWallWindowAsCurrent() const {
    WindowController::Instance()->OpenDieWallWindow(dieSideContent, dieType, Translate("dice_side_details"));
}

} // namespace Kestrun
