/*
 * Registers itself with TutorialManager and shows the pointing hand on the card that displays a
 * given hero or die.
 */
#include "screens/equipment/BattleEquipmentSelectionTutorial.h"

#include "tutorial/TutorialManager.h"

#include <algorithm>

namespace Kestrun {

namespace {

// Cards are matched with Shows, so the caller may pass a freshly made item. The first match gets
// its hand. The cards must have been prepared before, or there is nothing to match.
template <class View>
void PointAt(const std::vector<Ref<View>>& cards, const EquipmentItem& item) {
    const auto card = std::ranges::find_if(cards, [&](const auto& view) { return view->Shows(item); });
    if (card == cards.end())
        Log::Error("No card shows {} for the tutorial to point at", item.Name());
    else
        (*card)->ShowTutHand();
}

} // namespace

void BattleEquipmentSelectionTutorial::OnCreate() {
    TutorialManager::Instance()->eqSelectionTutorial = *this;
}

void BattleEquipmentSelectionTutorial::CreateHeroTutHand(const EquipmentItem& item) const {
    PointAt(battleEquipmentSelectionUI->HeroViews(), item);
}

void BattleEquipmentSelectionTutorial::CreateWeaponTutHand(const EquipmentItem& item) const {
    PointAt(battleEquipmentSelectionUI->ItemViews(), item);
}

} // namespace Kestrun
