#pragma once

#include "content/ContentShop.h"
#include "ui/widgets/ObjectSelector.h"

namespace Engine {
class Image;
}

namespace Kestrun {

namespace Chests {

/// A closed chest on a card in the colours of its type.
class ChestView final : public Component {
public:
    void SetChest(const ContentShop::ParsedChest& chest);

    Ref<Image> border;
    Ref<Image> background1;
    Ref<Image> background2;
    Ref<Image> chestIcon;
};

} // namespace Chests

/// Pages through chests, showing the card of the current one.
class ChestSelector final : public ObjectSelector<const ContentShop::ParsedChest*> {
public:
    void SetChestView(const ContentShop::ParsedChest& chest) { chestView->SetChest(chest); }

    Ref<Chests::ChestView> chestView;

private:
    void OnCreate() override;
};

} // namespace Kestrun
