#pragma once

#include "screens/equipment/EquipmentItem.h"

namespace Engine {
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class BttnClickAnimation;
class HeroScreenHeroItemView;

/// A card that shows one equipment item, in the grid or in a slot.
class EquipmentView : public Component {
public:
    /// Without `useDefaultBorder` the card takes the item's own border.
    void SetEquipmentItem(SharedEquipmentItem item, bool useDefaultBorder = true);
    void SetEmpty() { SetEquipmentItem(nullptr); }
    const SharedEquipmentItem& Item() const { return equipmentItem; }
    /// Null unless it shows an item of this kind.
    template <class T>
    const T* ItemAs() const {
        return dynamic_cast<const T*>(equipmentItem.get());
    }
    bool IsEmpty() const { return !equipmentItem; }
    bool Shows(const EquipmentItem& item) const { return equipmentItem && equipmentItem->Equals(item); }

    void Click() const { OnClick.Raise(); }
    void ShowInfo() const;
    /// Never during a tutorial.
    bool UseInfoBtn() const;
    void DisableInfoBtn() { infoBtn->SetActive(false); }

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    void ShowTutHand() { tutorialHand->SetActive(true); }
    void HideTutHand() { tutorialHand->SetActive(false); }

    Event<> OnClick;

    /// These two are optional.
    Ref<Node> lockImage;
    Ref<BttnClickAnimation> bttnClickAnimation;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> tutorialHand;
    Ref<Node> infoBtn;
    bool useInfoBtn = true;

private:
    virtual void OnSetItem(const EquipmentItem& item, bool useDefaultBorder) = 0;
    virtual void OnSetEmpty() = 0;

    void OnStart() override { RefreshInfoBtn(); }
    void RefreshInfoBtn();
    void SetLocked(bool locked);

    SharedEquipmentItem equipmentItem;
};

/// Shows any item as a framed picture with its name.
class EquipmentItemView final : public EquipmentView {
public:
    /// Frames it in the colour of one die type, or of two.
    void SetBorder(DieType type);
    void SetBorder(DieType main, DieType secondary);

    Ref<Image> border;
    /// Hidden at first.
    Ref<Image> secondaryBorder;
    Ref<Image> itemBackground;
    Ref<Image> itemIcon;
    Ref<Text> name;
    Sprite defaultBorder;

private:
    void OnSetItem(const EquipmentItem& item, bool useDefaultBorder) override;
    void OnSetEmpty() override;
};

/// Shows a hero item as the hero's card.
class EquipmentHeroView final : public EquipmentView {
public:
    Ref<HeroScreenHeroItemView> heroView;

private:
    void OnSetItem(const EquipmentItem& item, bool useDefaultBorder) override;
    void OnSetEmpty() override {}
};

/// Marks a node as showing an equipment item.
class IEquipmentItemView final : public Component {};

} // namespace Kestrun
