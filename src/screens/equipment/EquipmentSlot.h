#pragma once

#include "screens/equipment/EquipmentView.h"

#include <vector>

namespace Kestrun {

class BattleEquipmentSelectionUI;

/// A place for one choice of the equipment. It sinks a little while it is the selected one.
class EquipmentSlot : public Component {
public:
    /// Whether both hold the same. Two empty slots of a kind are equal.
    virtual bool Equals(const EquipmentSlot& other) const = 0;
    virtual EquipmentItemView& ItemView() const = 0;
    virtual bool IsEmpty() const = 0;
    virtual bool Interactable() const { return true; }
    virtual void SetEmpty() = 0;

    /// A tutorial switches taps off with this.
    bool InteractionEnabled() const { return interactionEnabled; }
    void SetInteractionEnabled(bool value) { interactionEnabled = value; }

    void Click();
    void SetAsSelected() const;
    void SetAsDefault() const;

    Ref<BattleEquipmentSelectionUI> battleEquipmentSelectionUI;

protected:
    void OnCreate() override;

private:
    virtual Node& AnimatedContainer() const = 0;

    void MoveTo(float height) const;

    float defaultYPos = 0.f;
    bool interactionEnabled = true;
};

/// Takes one die of the types that the hero allows. Without a hero it cannot be selected.
class DieEquipmentSlot final : public EquipmentSlot {
public:
    bool Equals(const EquipmentSlot& other) const override;
    EquipmentItemView& ItemView() const override { return *dieEquipmentItemView; }
    bool IsEmpty() const override { return dieEquipmentItemView->IsEmpty(); }
    bool Interactable() const override { return dieTypeSet; }
    void SetEmpty() override;

    /// None while it is empty.
    Ref<Kestrun::Die> Die() const;
    void SetDieItem(const DieEquipmentItem& item);

    const std::vector<DieType>& CompatibleDieTypes() const { return compatibleDieTypes; }
    void SetCompatibleDieTypes(std::vector<DieType> types);
    bool IsDieTypeCompatible(DieType type) const;

    Ref<EquipmentItemView> dieEquipmentItemView;

private:
    Node& AnimatedContainer() const override { return dieEquipmentItemView->GetNode(); }

    void SetSlotBorders();

    std::vector<DieType> compatibleDieTypes;
    bool dieTypeSet = false;
};

/// Takes the hero, who brings a die of their own.
class JoinedHeroDieSlots final : public EquipmentSlot {
public:
    bool Equals(const EquipmentSlot& other) const override;
    EquipmentItemView& ItemView() const override { return *heroItemView; }
    bool IsEmpty() const override { return heroItemView->IsEmpty() && heroDieItemView->IsEmpty(); }
    void SetEmpty() override;

    /// Both are none while it is empty.
    const ContentHeroes::ParsedHero* Hero() const;
    Ref<Kestrun::Die> Die() const;
    void SetHero(const ContentHeroes::ParsedHero& hero);

    /// With null when it is emptied.
    Event<const ContentHeroes::ParsedHero*> OnHeroChanged;

    Ref<Node> movableContainer;
    Ref<EquipmentItemView> heroItemView;
    Ref<EquipmentItemView> heroDieItemView;
    Ref<Text> heroName;

private:
    void OnCreate() override;
    Node& AnimatedContainer() const override { return *movableContainer; }

    void SetHeroBorders();
};

} // namespace Kestrun
