/*
 * A card holds one shared item, and SetEquipmentItem is the route by which it changes: it stores
 * the item, updates the info button and then has the subclass draw the item or the empty look.
 * Locking is separate from this and leaves the item alone.
 */
#include "screens/equipment/EquipmentView.h"

#include "content/assets/AssetsDice.h"
#include "core/ITutorialStatus.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/heroes/cards/HeroScreenHeroItemView.h"
#include "ui/widgets/effects/BttnClickAnimation.h"

namespace Kestrun {

namespace {

// A die type without art gets the gray die's background.
Sprite BorderOf(DieType type) {
    const auto* art = AssetsDice::Instance().GetDieAsset(type);
    return (art ? *art : AssetsDice::Instance().grayDie).uiBackground1;
}

} // namespace

void EquipmentView::SetEquipmentItem(SharedEquipmentItem item, bool useDefaultBorder) {
    equipmentItem = std::move(item);
    // Needs the new item already stored, because it checks whether the card is empty.
    RefreshInfoBtn();
    if (equipmentItem)
        OnSetItem(*equipmentItem, useDefaultBorder);
    else
        OnSetEmpty();
}

void EquipmentView::ShowInfo() const {
    if (equipmentItem)
        equipmentItem->ShowInfo();
}

bool EquipmentView::UseInfoBtn() const {
    return useInfoBtn && !TutorialStatus().InProgress();
}

void EquipmentView::RefreshInfoBtn() {
    // Evaluated on start and on each item change, so a tutorial that ends in between does not
    // bring the button back until the next item. That item also undoes DisableInfoBtn.
    infoBtn->SetActive(UseInfoBtn() && !IsEmpty());
}

void EquipmentView::SetLocked(bool locked) {
    canvasGroup->SetInteractable(!locked);
    if (bttnClickAnimation)
        bttnClickAnimation->SetEnabled(!locked);
    if (lockImage)
        lockImage->SetActive(locked);
}

void EquipmentItemView::SetBorder(DieType type) {
    border->SetSprite(BorderOf(type));
    secondaryBorder->SetActive(false);
}

void EquipmentItemView::SetBorder(DieType main, DieType secondary) {
    border->SetSprite(BorderOf(main));
    secondaryBorder->SetSprite(BorderOf(secondary));
    secondaryBorder->SetActive(true);
}

// The second border is left as it is here; SetBorder and OnSetEmpty switch it.
void EquipmentItemView::OnSetItem(const EquipmentItem& item, bool useDefaultBorder) {
    border->SetSprite(useDefaultBorder ? defaultBorder : item.Border());
    itemIcon->SetSprite(item.ItemIcon());
    itemIcon->SetActive(true);
    itemBackground->SetSprite(item.ItemBackground());
    itemBackground->SetActive(true);
    name->SetText(item.Name());
}

void EquipmentItemView::OnSetEmpty() {
    border->SetSprite(defaultBorder);
    secondaryBorder->SetActive(false);
    itemIcon->SetActive(false);
    itemBackground->SetActive(false);
    name->SetText({});
}

void EquipmentHeroView::OnSetItem(const EquipmentItem& item, bool /*useDefaultBorder*/) {
    // The cast is to a reference, so an item that is not a hero throws std::bad_cast. Give this
    // view hero items or null.
    heroView->Init(dynamic_cast<const HeroEquipmentItem&>(item).HeroContent());
}

} // namespace Kestrun
