#pragma once

#include "content/ContentShop.h"
#include "ui/windows/Window.h"

#include <array>

namespace Engine {
class Text;
}

namespace Kestrun {

class ChanceBlock;
class ChestSelector;
class DropRateView;

/// Tells what a chest can give and how likely each thing is. Its pager leads through all chests of the shop.
class ChestContentsInfoPopup final : public Window {
public:
    ChestContentsInfoPopup() : Window(WindowPriority::ChestContentsInfo) {}

    void Init(const ContentShop::ParsedChest& selectedChest);
    void SetContent(const ContentShop::ParsedChest& chest);

    Ref<Text> title;
    Ref<ChestSelector> chestSelector;
    Template<ChanceBlock> percentSectionPrefab;
    Template<DropRateView> dropRateViewPrefab;
    /// Each has its heading as the first child, and the currencies their ground as the second.
    Ref<Node> diceSection;
    Ref<Node> heroesSection;
    Ref<Node> currenciesSection;
    /// After the dice, and after the heroes.
    std::array<Ref<Node>, 2> dividers;

private:
    void ListDice(const ContentShop::ParsedChest& chest);
    void ListHeroes(const ContentShop::ParsedChest& chest);
    void ListCurrencies(const ContentShop::ParsedChest& chest);
    void ShowSections(const ContentShop::ParsedChest& chest);
};

} // namespace Kestrun
