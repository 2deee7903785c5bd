/*
 * Slots pass taps to the selection UI and slide their container between two heights. The chosen
 * item is kept in the slot's views, and the getters and comparisons read it back from there.
 * Filling or emptying a view resets its border to the default, so the code that wants die type
 * borders applies them after the item.
 */
#include "screens/equipment/EquipmentSlot.h"

#include "data/dice/DieManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Text.h"
#include "screens/equipment/BattleEquipmentSelectionUI.h"

#include <algorithm>

namespace Kestrun {

namespace {

constexpr float SelectedDrop = 30.f;
constexpr float MoveSeconds = 0.3f;

// An empty view and an item of another kind both fail the cast, so either gives null.
Ref<Die> DieOf(const EquipmentView& view) {
    const auto* item = view.ItemAs<DieEquipmentItem>();
    return item ? item->Die() : nullptr;
}

} // namespace

void EquipmentSlot::OnCreate() {
    // Moves are measured from this stored height, not from the current one, so selecting twice
    // does not sink the slot twice: from 100 it goes to 70 and stays there.
    defaultYPos = AnimatedContainer().AnchoredPosition().y;
}

void EquipmentSlot::Click() {
    if (interactionEnabled && Interactable())
        battleEquipmentSelectionUI->SelectEqSlot(*this);
}

void EquipmentSlot::SetAsSelected() const {
    MoveTo(defaultYPos - SelectedDrop);
}

void EquipmentSlot::SetAsDefault() const {
    MoveTo(defaultYPos);
}

void EquipmentSlot::MoveTo(float height) const {
    // A move still under way is ended first, or two tweens would pull the same height towards
    // different goals.
    Tween::KillAll(AnimatedContainer());
    Tween::MoveAnchoredY(AnimatedContainer(), height, MoveSeconds).SetEase(Ease::InOutCubic);
}

bool DieEquipmentSlot::Equals(const EquipmentSlot& other) const {
    const auto* slot = dynamic_cast<const DieEquipmentSlot*>(&other);
    // Dice are compared by identity, not by their values.
    return slot && slot->Die().Get() == Die().Get();
}

void DieEquipmentSlot::SetEmpty() {
    dieEquipmentItemView->SetEmpty();
    // The compatible types stay in the list, but the slot refuses taps until SetCompatibleDieTypes
    // is called again.
    dieTypeSet = false;
}

Ref<Die> DieEquipmentSlot::Die() const {
    return DieOf(*dieEquipmentItemView);
}

void DieEquipmentSlot::SetDieItem(const DieEquipmentItem& item) {
    dieEquipmentItemView->SetEquipmentItem(std::make_shared<DieEquipmentItem>(item));
    SetSlotBorders();
}

void DieEquipmentSlot::SetCompatibleDieTypes(std::vector<DieType> types) {
    compatibleDieTypes = std::move(types);
    SetSlotBorders();
    dieTypeSet = true;
}

bool DieEquipmentSlot::IsDieTypeCompatible(DieType type) const {
    return std::ranges::find(compatibleDieTypes, type) != compatibleDieTypes.end();
}

void DieEquipmentSlot::SetSlotBorders() {
    // The frame has room for two types. With three in the list the third is still accepted by
    // IsDieTypeCompatible but has no border; with none the border stays as it was.
    if (compatibleDieTypes.size() > 1)
        dieEquipmentItemView->SetBorder(compatibleDieTypes[0], compatibleDieTypes[1]);
    else if (!compatibleDieTypes.empty())
        dieEquipmentItemView->SetBorder(compatibleDieTypes[0]);
}

void JoinedHeroDieSlots::OnCreate() {
    // The base call records the resting height. Without it the slot would move around height 0.
    EquipmentSlot::OnCreate();
    SetHeroBorders();
}

bool JoinedHeroDieSlots::Equals(const EquipmentSlot& other) const {
    const auto* slot = dynamic_cast<const JoinedHeroDieSlots*>(&other);
    return slot && slot->Hero() == Hero() && slot->Die().Get() == Die().Get();
}

void JoinedHeroDieSlots::SetEmpty() {
    heroItemView->SetEmpty();
    heroDieItemView->SetEmpty();
    SetHeroBorders();
    heroName->SetText({});
    // Raised last, so a listener that asks the slot for its hero or die already finds it empty.
    OnHeroChanged.Raise(nullptr);
}

const ContentHeroes::ParsedHero* JoinedHeroDieSlots::Hero() const {
    const auto* item = heroItemView->ItemAs<HeroEquipmentItem>();
    return item ? &item->HeroContent() : nullptr;
}

Ref<Die> JoinedHeroDieSlots::Die() const {
    return DieOf(*heroDieItemView);
}

void JoinedHeroDieSlots::SetHero(const ContentHeroes::ParsedHero& hero) {
    heroItemView->SetEquipmentItem(std::make_shared<HeroEquipmentItem>(hero));
    heroDieItemView->SetEquipmentItem(
        std::make_shared<DieEquipmentItem>(DieManager::Instance()->GetDie(hero.heroDieID)));
    // Both views have just gone back to their default borders.
    SetHeroBorders();
    heroName->SetText(heroItemView->Item()->Name());
    OnHeroChanged.Raise(&hero);
}

void JoinedHeroDieSlots::SetHeroBorders() {
    heroItemView->SetBorder(DieType::Hero);
    heroDieItemView->SetBorder(DieType::Hero);
}

} // namespace Kestrun
