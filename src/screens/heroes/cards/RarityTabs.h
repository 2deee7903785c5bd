#pragma once

#include "ui/widgets/Tab.h"
#include "ui/widgets/TabController.h"

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class HeroData;

/// Shows how many copies of a hero are owned at one duplicate tier.
class RarityTab final : public Tab {
public:
    void Init(int amount);

    Ref<Text> amountText;
    Ref<Image> background;
    Sprite regularSprite;
    Sprite selectedSprite;
    Sprite disabledSprite;

private:
    void OnSelect() override;
    void OnDeselect() override;
    void OnTabDisable() override;
};

/// A hero's copies, with one `RarityTab` for each duplicate tier from 1 up.
class RarityTabController : public TabController {
public:
    void Init(HeroData& data);
    /// Without any copy the selection stays as it is.
    void SelectHighestOwned(HeroData& data);
};

/// The rarity tabs of a hero's card or overview.
class HeroRarityTabController final : public RarityTabController {};

} // namespace Kestrun
