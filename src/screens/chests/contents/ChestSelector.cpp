/*
 * Keeps the card in step with the pager: each selection sets the chest's closed picture, then the
 * border and grounds of its type.
 */
#include "screens/chests/contents/ChestSelector.h"

#include "content/assets/AssetsShop.h"
#include "engine/widgets/graphics/Image.h"

namespace Kestrun {

void Chests::ChestView::SetChest(const ContentShop::ParsedChest& chest) {
    const auto& art = AssetsShop::Instance();
    // Set before the type is looked up, so a chest whose type has no art still shows its own
    // picture.
    chestIcon->SetSprite(art.GetChestClosedSprite(chest.chestSpriteID));
    const auto* typeArt = art.GetChestTypeAsset(chest.chestType);
    if (!typeArt) {
        Log::Error("The type of chest {} has no art", chest.chestID);
        return;
    }
    border->SetSprite(typeArt->specialOfferBorder);
    background1->SetSprite(typeArt->specialOfferBackground1);
    background2->SetSprite(typeArt->specialOfferBackground2);
}

void ChestSelector::OnCreate() {
    ObjectSelector::OnCreate();
    // The chest is dereferenced unchecked, so a selection must never be null.
    OnObjectSelected.AddListener([this](const ContentShop::ParsedChest* chest) { SetChestView(*chest); });
}

} // namespace Kestrun
