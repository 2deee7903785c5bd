#pragma once

#include "ui/windows/Window.h"

#include <vector>

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun::UI::Spellbook {

class SpellbookSpellView;

/// Where the player stocks up on spell charges. Common spells are topped up together, once a day for an ad and after
/// that for soft currency; rare ones are bought one at a time. Only the buttons' state guards the balance.
class MenuSpellbookWindow final : public Window {
public:
    MenuSpellbookWindow() : Window(WindowPriority::MenuSpellbook) {}

    void Init() { TryToOpenWindow(); }
    void Refresh();

    /// Adds one charge to each common spell; it does not fill them.
    void BttnBuyCommonSpell();
    void BuyRandomRareSpell();

    Template<SpellbookSpellView> commonSpellPrefab;
    Ref<Node> commonSpellsHolder;
    Ref<Button> commonBttnBuy;
    Ref<Text> commonSoftPrice;
    Ref<Text> commonSpellTimer;
    Template<SpellbookSpellView> rareSpellPrefab;
    Ref<Node> rareSpellsHolder;
    Ref<Button> rareBttnBuy;
    Ref<Text> premiumSoftPrice;

private:
    void OnOpened() override;
    void OnUpdate() override { RefreshTimer(); }
    void InstantiateSpells();
    void RefreshTimer();

    std::vector<Ref<SpellbookSpellView>> commonSpellsViews;
    std::vector<Ref<SpellbookSpellView>> rareSpellsViews;
};

} // namespace Kestrun::UI::Spellbook
