#pragma once

#include "screens/equipment/BattleEquipmentSelectionUI.h"

namespace Kestrun {

/// What a tutorial may do to the equipment selection.
class BattleEquipmentSelectionTutorial final : public Component {
public:
    Event<const EquipmentItem&>& OnItemSelected() const { return battleEquipmentSelectionUI->OnItemSelected; }
    bool AllSlotsFilled() const { return battleEquipmentSelectionUI->AllSlotsFilled(); }

    void LockItemsExcept(const std::vector<DieEquipmentItem>& exceptions) const {
        battleEquipmentSelectionUI->LockItemsExcept(exceptions);
    }
    void LockHeroesExcept(const std::vector<HeroEquipmentItem>& exceptions) const {
        battleEquipmentSelectionUI->LockHeroesExcept(exceptions);
    }
    void LockBackBtn() const { battleEquipmentSelectionUI->LockBackBtn(); }
    void DisableSlotsInteraction() const { battleEquipmentSelectionUI->DisableSlotsInteraction(); }

    void ShowBattleBtnHand() const { battleBtnTutorialHand->SetActive(true); }
    /// Both point at the card that shows the item. It is an error if there is none.
    void CreateHeroTutHand(const EquipmentItem& item) const;
    void CreateWeaponTutHand(const EquipmentItem& item) const;

    Ref<BattleEquipmentSelectionUI> battleEquipmentSelectionUI;
    Ref<Node> battleBtnTutorialHand;

private:
    void OnCreate() override;
};

} // namespace Kestrun
