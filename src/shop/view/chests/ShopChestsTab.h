#pragma once

#include "content/enums/ShopEnums.h"
#include "utility/Prelude.h"

namespace Engine {
class Button;
} // namespace Engine

namespace Kestrun {

/// Chooses the kind of chest that the panel above it sells. The chosen tab stands higher than the others.
class ShopChestsTab final : public Component {
public:
    static constexpr float MoveSeconds = 0.2f;

    explicit ShopChestsTab(Content::ChestType chestType) : chestType(chestType) {}

    Content::ChestType ChestType() const { return chestType; }
    /// Does nothing to the tab that is selected.
    void SelectTab(float animDur = MoveSeconds);
    void UnselectTab(float animDur) { ShowSelected(false, animDur); }
    void RefreshGreaterChanceIcon() const;
    void ToggleTabLock(bool shouldLock) const;

    Ref<Button> tabButton;
    Ref<Node> tabContent;
    Ref<Node> highlight;
    Ref<Node> greaterChanceIcon;

private:
    void OnCreate() override { RefreshGreaterChanceIcon(); }
    void ShowSelected(bool value, float animDur);

    static inline AppWide<Ref<ShopChestsTab>> selectedTab;

    Content::ChestType chestType;
    bool selected = false;
};

} // namespace Kestrun
