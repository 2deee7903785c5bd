/*
 * Each tab shows an amount and swaps its plate's sprite with its state, while the controller maps
 * tab positions to duplicate tiers, position 0 being tier 1.
 */
#include "screens/heroes/cards/RarityTabs.h"

#include "data/records/HeroData.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void RarityTab::Init(int amount) {
    amountText->SetText(std::to_string(amount));
}

void RarityTab::OnSelect() {
    Tab::OnSelect();
    background->SetSprite(selectedSprite);
}

void RarityTab::OnDeselect() {
    Tab::OnDeselect();
    background->SetSprite(regularSprite);
}

void RarityTab::OnTabDisable() {
    background->SetSprite(disabledSprite);
}

void RarityTabController::Init(HeroData& data) {
    int duplicateTier = 1;
    for (const auto& tab : Tabs())
        dynamic_cast<RarityTab&>(*tab).Init(data.GetOwnedCopies(duplicateTier++));
}

void RarityTabController::SelectHighestOwned(HeroData& data) {
    // Tier 3 selects index 2. A result of 0 means no copies and would give index -1.
    if (const int highest = data.HighestOwnedDuplicateTier(); highest > 0)
        SelectTab(highest - 1, true);
}

} // namespace Kestrun
