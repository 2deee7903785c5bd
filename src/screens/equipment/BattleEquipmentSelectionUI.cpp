/*
 * Runs the choice of a hero and two dice before a battle. Open makes the cards, empties the slots
 * and selects the hero slot. From then on a tapped card goes through SelectItem, which fills a
 * slot, refreshes the grids and the battle button, and moves the selection on. The slots hold the
 * choice itself, while `selectedSlot` decides which grid shows and which dice pass its filter. The
 * hero comes before the dice, because choosing one empties the die slots and sets the types they
 * accept.
 */
#include "screens/equipment/BattleEquipmentSelectionUI.h"

#include "core/GameEvents.h"
#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/ScrollView.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/world/WorldLabel.h"

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

namespace Kestrun {

namespace {

constexpr float MarkerSeconds = 0.4f;
constexpr float UnreadyAlpha = 0.5f;

/// The most upgraded first, and among equals those with the most shards.
std::vector<Ref<Die>> OwnedWeaponDice() {
    auto dice = DieManager::Instance()->UnlockedDice();
    std::erase_if(dice, [](const auto& die) { return die->IsHeroDie() || die->DieType() == DieType::Enemy; });
    // Pairs compare by upgrades first: 2 upgrades with 5 shards come before 2 with 3, and both
    // come before 1 with 90. Full ties keep their order.
    std::ranges::stable_sort(dice, std::greater{}, [](const auto& die) {
        return std::pair(die->NumberOfSidesUpgrades(), die->ShardsBalance());
    });
    return dice;
}

template <class View>
void DestroyAll(std::vector<Ref<View>>& cards) {
    for (const auto& card : cards)
        card->GetNode().Destroy();
    cards.clear();
}

template <class View>
bool AnyShown(const std::vector<Ref<View>>& cards) {
    return std::ranges::any_of(cards, [](const auto& card) { return card->GetNode().IsActiveSelf(); });
}

// With no exceptions the action reaches every card, which is how LockItemsExcept clears old locks.
template <class View, class Item>
void ForAllExcept(const std::vector<Ref<View>>& cards, const std::vector<Item>& exceptions,
                  void (EquipmentView::*action)()) {
    for (const auto& card : cards) {
        if (std::ranges::none_of(exceptions, [&](const Item& item) { return card->Shows(item); }))
            std::invoke(action, *card);
    }
}

} // namespace

void BattleEquipmentSelectionUI::Open() {
    worldLabel->SetWorld(BattleManager::Instance()->SelectedWorldID());
    PrepareItems();
    for (EquipmentSlot* slot : AllSlots())
        slot->SetEmpty();
    SetActive(true);
    RefreshBattleBtn();
    SelectEqSlot(*heroSlots);
    // On a reopening the hero slot can still be the selected one, and SelectEqSlot then returns
    // before it refreshes anything.
    RefreshItems();
    GameEvents::OnEqSelectionOpened.Raise();
}

// OnItemsPrepared is raised before Open empties the slots and shows the menu, so its listeners may
// rely on the cards but not yet on the slots.
void BattleEquipmentSelectionUI::PrepareItems() {
    DestroyAll(itemViews);
    DestroyAll(heroViews);
    for (const auto& hero : HeroManager::Instance()->UnlockedHeroes()) {
        Offer(*heroViews.emplace_back(heroViewPrefab.Instantiate(*heroesGrid)),
              std::make_shared<HeroEquipmentItem>(hero->HeroContent()));
        heroViews.back()->GetNode().SetName(fmt::format("Hero{}", static_cast<int>(hero->HeroID())));
    }
    for (const auto& die : OwnedWeaponDice()) {
        Offer(*itemViews.emplace_back(equipmentItemViewPrefab.Instantiate(*itemsGrid)),
              std::make_shared<DieEquipmentItem>(die));
        itemViews.back()->GetNode().SetName(fmt::format("Die{}", die->DieID()));
    }
    OnItemsPrepared.Raise();
}

void BattleEquipmentSelectionUI::Offer(EquipmentView& card, SharedEquipmentItem item) {
    card.SetEquipmentItem(std::move(item));
    // The listener keeps a reference to the card, which holds because it is stored in the card's
    // own event.
    card.OnClick.AddListener([this, &card] { SelectItem(card); });
}

// A card whose item is already in a slot is hidden, so it can't be tapped again. Die cards are
// filtered only while a die slot is selected, since the filter needs that slot's types. The
// heading comes last because it depends on which cards are left.
void BattleEquipmentSelectionUI::RefreshItems() {
    const auto* dieSlot = dynamic_cast<const DieEquipmentSlot*>(selectedSlot.Get());
    heroesGrid->SetActive(!dieSlot);
    itemsGrid->SetActive(dieSlot != nullptr);

    for (const auto& card : heroViews)
        card->SetActive(!IsItemSelected(*card));
    if (!dieSlot) {
        RefreshHeading(*heroesHeading, AnyShown(heroViews), "equipment_choose_hero", "equipment_swap_hero");
        return;
    }
    for (const auto& card : itemViews) {
        const DieType type = card->ItemAs<DieEquipmentItem>()->Die()->DieType();
        card->SetActive(!IsItemSelected(*card) && dieSlot->IsDieTypeCompatible(type));
    }
    RefreshHeading(*itemsHeading, AnyShown(itemViews), "equipment_choose_die", "equipment_swap_die");
}

// Once the selected slot is filled, "Choose" would ask for what is done already.
void BattleEquipmentSelectionUI::RefreshHeading(Text& heading, bool choicesShown, std::string_view chooseId,
                                                std::string_view swapId) const {
    // An empty slot asks for a choice, or says that nothing fits if no card is shown. A filled
    // slot offers a swap while cards are left; without any, the text depends on whether another
    // slot is still empty.
    std::string_view id = chooseId;
    if (selectedSlot->IsEmpty() && !choicesShown)
        id = "equipment_none_fits";
    else if (!selectedSlot->IsEmpty())
        id = choicesShown ? swapId : AllSlotsFilled() ? "equipment_ready" : "equipment_fill_another";
    heading.SetText(Translate(id));
}

bool BattleEquipmentSelectionUI::AllSlotsFilled() const {
    return std::ranges::none_of(AllSlots(), &EquipmentSlot::IsEmpty);
}

bool BattleEquipmentSelectionUI::IsItemSelected(const EquipmentView& card) const {
    return std::ranges::any_of(AllSlots(), [&](const auto* slot) { return slot->ItemView().Shows(*card.Item()); });
}

void BattleEquipmentSelectionUI::SelectEqSlot(EquipmentSlot& slot) {
    if (&slot == selectedSlot.Get())
        return;

    for (const EquipmentSlot* other : AllSlots())
        other->SetAsDefault();
    slot.SetAsSelected();
    selectedSlot = slot;

    // The slot's centre is read next and must reflect any pending layout change.
    Layout::Flush();
    // A slide still under way would pull the marker towards the old slot.
    Tween::KillAll(marker);
    Tween::Move(marker, {slot.GetNode().WorldRect().Centre().x, marker->Position().y}, MarkerSeconds)
        .SetEase(Ease::OutCubic);
    RefreshItems();
    // Leftover scrolling would carry the grid away from the position set next.
    gridScroll->StopMovement();
    gridScroll->SetNormalizedPosition(1.f);
}

void BattleEquipmentSelectionUI::SelectItem(EquipmentView& card) {
    // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): keeps the item if the card is given another
    const SharedEquipmentItem item = card.Item();
    if (const auto* hero = card.ItemAs<HeroEquipmentItem>()) {
        heroSlots->SetHero(hero->HeroContent());
        ConfigureDiceSlots(hero->HeroContent());
    } else if (const auto* die = card.ItemAs<DieEquipmentItem>()) {
        PlaceDie(*die);
    }

    AudioManager::PlaySound(&GameSoundsSO::menuEquipWeapon);
    // The cards must be refreshed here, because SelectNextEmptySlot refreshes them only if the
    // selection moves. Listeners are told last, when slots, button and selection agree.
    RefreshItems();
    RefreshBattleBtn();
    SelectNextEmptySlot();
    OnItemSelected.Raise(*item);
}

void BattleEquipmentSelectionUI::PlaceDie(const DieEquipmentItem& item) {
    // Meant: the first slot that accepts it, even if that is full or is not the selected one.
    for (DieEquipmentSlot* slot : RegularDieSlots()) {
        if (slot->IsDieTypeCompatible(item.Die()->DieType())) {
            slot->SetDieItem(item);
            return;
        }
    }
}

// The first die slot takes its types from heroSlots[1] and the second from heroSlots[2]. Both are
// emptied first, as dice chosen for the last hero may not fit this one.
void BattleEquipmentSelectionUI::ConfigureDiceSlots(const ContentHeroes::ParsedHero& hero) {
    // The hero's first slot is that of their own die.
    std::size_t index = 1;
    for (DieEquipmentSlot* slot : RegularDieSlots()) {
        slot->SetEmpty();
        if (index < hero.heroSlots.size())
            slot->SetCompatibleDieTypes(hero.heroSlots[index].diceTypes);
        else
            Log::Error("Hero {} has no slot {}", hero.CharacterID(), index);
        ++index;
    }
}

// The search starts at the selected slot and wraps round: from die1Slot it checks die1Slot,
// die2Slot and then heroSlots. If all are full, the selection stays where it is.
void BattleEquipmentSelectionUI::SelectNextEmptySlot() {
    auto slots = AllSlots();
    std::ranges::rotate(slots,
                        std::ranges::find_if(slots, [&](const auto* slot) { return slot->Equals(*selectedSlot); }));
    if (const auto empty = std::ranges::find_if(slots, &EquipmentSlot::IsEmpty); empty != slots.end())
        SelectEqSlot(**empty);
}

void BattleEquipmentSelectionUI::RefreshBattleBtn() {
    battleBtn->SetInteractable(AllSlotsFilled());
    battleBtnCanvasGroup->SetAlpha(AllSlotsFilled() ? 1.f : UnreadyAlpha);
}

// Needs every slot filled, which is why RefreshBattleBtn keeps the button disabled until then. The
// dice are passed with the hero's own die first, and both hero and dice are set before the battle
// starts.
void BattleEquipmentSelectionUI::StartBattle() {
    Hero& hero = *HeroManager::Instance()->GetHero(heroSlots->Hero()->heroID);
    BattleManager::Instance()->SelectHero(hero);
    hero.SelectDice({heroSlots->Die()->DieID(), die1Slot->Die()->DieID(), die2Slot->Die()->DieID()});
    AudioManager::Instance()->Pause(GameSoundsSO::Instance().menuTrack);
    BattleManager::Instance()->StartBattle();
}

void BattleEquipmentSelectionUI::LockBackBtn() {
    backBtn->SetInteractable(false);
    backBtnLock->SetActive(true);
}

void BattleEquipmentSelectionUI::DisableSlotsInteraction() {
    for (EquipmentSlot* slot : AllSlots())
        slot->SetInteractionEnabled(false);
}

void BattleEquipmentSelectionUI::LockItemsExcept(const std::vector<DieEquipmentItem>& exceptions) {
    UnLockItemsExcept({});
    ForAllExcept(itemViews, exceptions, &EquipmentView::Lock);
}

void BattleEquipmentSelectionUI::UnLockItemsExcept(const std::vector<DieEquipmentItem>& exceptions) {
    ForAllExcept(itemViews, exceptions, &EquipmentView::Unlock);
}

// Unlike LockItemsExcept this doesn't unlock first, so locks from an earlier call remain.
void BattleEquipmentSelectionUI::LockHeroesExcept(const std::vector<HeroEquipmentItem>& exceptions) {
    ForAllExcept(heroViews, exceptions, &EquipmentView::Lock);
}

} // namespace Kestrun
