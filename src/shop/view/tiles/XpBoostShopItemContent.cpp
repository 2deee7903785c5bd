/*
 * Decides what the boost tile's button does, testing the running boost first. While one counts
 * down, this button therefore neither uses an owned boost nor sells another; the base class's
 * price and purchase are reached only when none is running and none is owned.
 */
#include "shop/view/tiles/XpBoostShopItemContent.h"

#include "data/save/GameData.h"
#include "localization/LocalizationManager.h"
#include "utility/text/FormatHelper.h"

namespace Kestrun {

ShopItemViewButtonAction XpBoostShopItemContent::ButtonAction() const {
    if (BoostAlreadyActive())
        return XpBoostInUseButtonAction();
    return HasXpBoosts() ? UseXpBoostButtonAction() : ShopTsvShopItemContent::ButtonAction();
}

bool XpBoostShopItemContent::BoostAlreadyActive() {
    return GameData::AccountData().BoostsData().IsActive(BoostID);
}

int XpBoostShopItemContent::XpBoostAmount() {
    return GameData::AccountData().ConsumablesData().GetConsumableCount(BoostID);
}

ShopItemViewButtonAction XpBoostShopItemContent::XpBoostInUseButtonAction() {
    const TimeSpan left = GameData::AccountData().BoostsData().TimeLeft(BoostID);
    // The text is a snapshot; it counts down because the tile asks for the button again at each
    // refresh.
    return {.text = FormatHelper::ClockTime(left), .action = {}, .interactable = false};
}

ShopItemViewButtonAction XpBoostShopItemContent::UseXpBoostButtonAction() const {
    return {.text = Translate("uses", XpBoostAmount()), .action = useXpBoostAction, .interactable = true};
}

} // namespace Kestrun
