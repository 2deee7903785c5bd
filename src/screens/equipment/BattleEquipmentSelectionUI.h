#pragma once

#include "screens/equipment/EquipmentSlot.h"

#include <array>
#include <string_view>
#include <vector>

namespace Engine {
class Button;
class ScrollView;
class Text;
} // namespace Engine

namespace Kestrun {

class WorldLabel;

/// The last step before a battle: the player fills three slots, with a hero and two dice. The grid offers what fits the
/// selected slot.
class BattleEquipmentSelectionUI final : public Component {
public:
    /// The slots start empty every time.
    void Open();
    void Close() { SetActive(false); }
    bool IsActive() const { return GetNode().IsActiveSelf(); }

    /// Makes the cards anew from the heroes and dice that the player owns.
    void PrepareItems();
    void RefreshItems();
    const std::vector<Ref<EquipmentItemView>>& ItemViews() const { return itemViews; }
    const std::vector<Ref<EquipmentHeroView>>& HeroViews() const { return heroViews; }

    std::array<EquipmentSlot*, 3> AllSlots() const { return {heroSlots, die1Slot, die2Slot}; }
    std::array<DieEquipmentSlot*, 2> RegularDieSlots() const { return {die1Slot, die2Slot}; }
    bool AllSlotsFilled() const;
    void SelectEqSlot(EquipmentSlot& slot);
    /// Places the card's item, and moves on to the next empty slot.
    void SelectItem(EquipmentView& card);
    bool IsItemSelected(const EquipmentView& card) const;

    void StartBattle();

    // For the tutorials. The cards' locks last as long as the cards, the others as long as the menu.
    void LockBackBtn();
    void DisableSlotsInteraction();
    void LockItemsExcept(const std::vector<DieEquipmentItem>& exceptions);
    void UnLockItemsExcept(const std::vector<DieEquipmentItem>& exceptions);
    void LockHeroesExcept(const std::vector<HeroEquipmentItem>& exceptions);

    Event<> OnItemsPrepared;
    Event<const EquipmentItem&> OnItemSelected;

    Ref<WorldLabel> worldLabel;
    Ref<Button> battleBtn;
    Ref<CanvasGroup> battleBtnCanvasGroup;
    Template<EquipmentItemView> equipmentItemViewPrefab;
    Template<EquipmentHeroView> heroViewPrefab;
    /// Slides under the selected slot.
    Ref<Node> marker;
    Ref<Node> itemsGrid;
    Ref<Node> heroesGrid;
    /// Above each grid: what a tap on it does.
    Ref<Text> itemsHeading;
    Ref<Text> heroesHeading;
    /// Around both grids.
    Ref<ScrollView> gridScroll;
    Ref<Button> backBtn;
    Ref<Node> backBtnLock;
    Ref<JoinedHeroDieSlots> heroSlots;
    Ref<DieEquipmentSlot> die1Slot;
    Ref<DieEquipmentSlot> die2Slot;

private:
    void Offer(EquipmentView& card, SharedEquipmentItem item);
    void PlaceDie(const DieEquipmentItem& item);
    void ConfigureDiceSlots(const ContentHeroes::ParsedHero& hero);
    void SelectNextEmptySlot();
    void RefreshBattleBtn();
    void RefreshHeading(Text& heading, bool choicesShown, std::string_view chooseId, std::string_view swapId) const;

    std::vector<Ref<EquipmentItemView>> itemViews;
    std::vector<Ref<EquipmentHeroView>> heroViews;
    Ref<EquipmentSlot> selectedSlot;
};

} // namespace Kestrun
