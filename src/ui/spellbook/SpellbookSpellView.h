#pragma once

#include "content/enums/SpellID.h"
#include "engine/tween/Tween.h"
#include "utility/Prelude.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {
class Spell;
}

namespace Kestrun::UI::Spellbook {

/// The spellbook writes the coin after the amount.
std::string SoftPriceText(int price);

/// One spell of the spellbook with its charges, and for a rare one the button that buys another.
class SpellbookSpellView final : public Component {
public:
    void Init(Spell& shown);
    void Refresh();
    Content::SpellID SpellID() const;

    void ActionViewClick() const;
    void ActionBuyClick();
    /// For a charge that has been added already.
    void DoAnimSpellGain();

    Ref<Node> spellView;
    Ref<Image> spellIcon;
    Ref<Text> spellName;
    Ref<Text> spellAmount;
    /// Only a rare entry has one.
    Ref<Button> bttnBuySpell;

private:
    void Buy();

    Ref<Spell> spell;
    Sequence gain;
};

/// The entry that sells a rare spell chosen by chance.
class SpellbookRandomSpellView final : public Component {
public:
    void ActionViewClick() const;
    void ActionBuyClick();

    Ref<Node> spellView;
    Ref<Text> spellName;
    Ref<Button> bttnBuySpell;

private:
    void OnEnable() override;
    void Refresh();
};

} // namespace Kestrun::UI::Spellbook
