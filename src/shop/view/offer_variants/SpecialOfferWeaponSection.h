#pragma once

#include "shop/offers/SpecialOffer.h"
#include "utility/Prelude.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {
class Die;
class ItemView;
} // namespace Kestrun

namespace Kestrun::UI::MainMenu::SpecialOffers {

/// The part of a card that shows one die.
struct SpecialOfferWeaponSection {
    /// Shows the offer's first or second die and returns it. If there is no such die, the section is hidden.
    Ref<Die> ShowDie(const SpecialOffer& offer, std::size_t index) const;
    void CheckDetails() const;

    Ref<Node> group;
    Ref<ItemView> view;
    Ref<Text> title;
    Ref<Text> reward;
};

enum class IconSide { Before, After };

/// The shards and the experience that the offer's first or second die gets, a line each. Shards of 0 have no line.
std::string DieRewardText(const SpecialOffer& offer, std::size_t index, IconSide icons);
/// Gives a background the darkened colour of a die type.
void TintForDieType(Image& background, DieType type);
void ShowDieDetails(const ItemView& view);

} // namespace Kestrun::UI::MainMenu::SpecialOffers
