/*
 * Runs the entries of the spellbook. A spell's entry shows its charges, opens its glossary page
 * and, if rare, sells a charge for hard currency after a confirmation. The random entry asks the
 * window above it to make the purchase, since only the window knows the views to choose from. Both
 * write their price and button state through ShowPrice.
 */
#include "ui/spellbook/SpellbookSpellView.h"

#include "content/ContentConstants.h"
#include "data/spells/SpellManager.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "shop/ShopManager.h"
#include "ui/spellbook/MenuSpellbookWindow.h"
#include "ui/widgets/GrayableGraphic.h"
#include "ui/windows/WindowController.h"

#include <fmt/format.h>

namespace Kestrun::UI::Spellbook {
namespace {

// With these times the gain animation lasts one second: it swells until 0.3, holds until 0.8 and
// settles by 1.0. The text changes at 0.25, just before the swelling ends.
constexpr float GainScale = 1.5f;
constexpr float SwellSeconds = 0.3f;
constexpr float PlusOneAt = 0.25f;
constexpr float HoldSeconds = 0.5f;
constexpr float SettleSeconds = 0.2f;

// Puts the price on the button and enables it only if the balance covers it.
void ShowPrice(Button& button, std::string text, CurrencyType currency, int price) {
    // Inactive nodes are searched too, so the label is found even while it is hidden.
    button.GetNode().GetInChildren<Text>(IncludeInactive::Yes)->SetText(std::move(text));
    SetButtonInteractable(button, ShopManager::Instance()->PurchasePossible(currency, price));
}

} // namespace

std::string SoftPriceText(int price) {
    return fmt::format("{} <sprite name=soft>", price);
}

// Has to come before the view's other methods, which use the spell without testing it.
void SpellbookSpellView::Init(Spell& shown) {
    spell = shown;
    spellIcon->SetSprite(shown.SpellContent().spellIconSprite);
    spellName->SetText(shown.SpellContent().NameTranslation());
    Refresh();
}

Content::SpellID SpellbookSpellView::SpellID() const {
    return spell->SpellID();
}

void SpellbookSpellView::Refresh() {
    // Common spells show their cap, as in "3 / 5" for a cap of 5, and leave early because their
    // entry has no buy button.
    if (!spell->IsPremium()) {
        spellAmount->SetText(fmt::format("{} / {}", spell->Charges(), ContentConstants::Instance().spellsCommonCap));
        return;
    }
    spellAmount->SetText(std::to_string(spell->Charges()));
    const int price = spell->HardCost();
    ShowPrice(*bttnBuySpell, fmt::format("{} <sprite name=hard>", price), CurrencyType::Hard, price);
}

void SpellbookSpellView::ActionViewClick() const {
    WindowController::Instance()->Show_GlossaryInfo(spell->SpellContent());
}

void SpellbookSpellView::ActionBuyClick() {
    // A common spell has no hard currency purchase, so the click is ignored.
    if (!spell->IsPremium())
        return;
    const std::string price = fmt::format("{}<sprite name=\"hard\">", spell->HardCost());
    // Nothing is bought yet; Buy runs from the confirmation, and only if this view still exists.
    WindowController::Instance()->Show_ConfirmationWindow(Translate("spellbook_confirm", spell->Name(), price),
                                                          [self = Ref<SpellbookSpellView>(*this)] {
                                                              if (self)
                                                                  self->Buy();
                                                          });
}

// The cost is read again here and not taken from the text of the confirmation.
void SpellbookSpellView::Buy() {
    SpellManager::Instance()->AddSpellCharges(*spell, 1);
    ShopManager::Instance()->DebitBalance(CurrencyType::Hard, spell->HardCost());
    Refresh();
}

void SpellbookSpellView::DoAnimSpellGain() {
    // A second purchase during the animation starts it over, so that two sequences do not scale
    // the same node.
    gain.Kill();
    gain = Sequence(*this);
    // The spell's count already includes the new charge, hence the minus one: with 3 charges now
    // the text reads "2 +1", and the closing Refresh turns it into "3".
    gain.Append(Tween::Scale(spellView, GainScale, SwellSeconds).SetEase(Ease::OutBack))
        .InsertCallback(PlusOneAt, [this] { spellAmount->SetText(fmt::format("{} +1", spell->Charges() - 1)); })
        .AppendInterval(HoldSeconds)
        .Append(Tween::Scale(spellView, 1.f, SettleSeconds).SetEase(Ease::OutSine))
        .AppendCallback([this] { Refresh(); });
}

// The entry has no Init, so it writes its name and price each time it becomes active.
void SpellbookRandomSpellView::OnEnable() {
    spellName->SetText(Translate("random_spell"));
    Refresh();
}

void SpellbookRandomSpellView::Refresh() {
    const int price = SpellManager::Instance()->RandomRareSpellSoftCost();
    ShowPrice(*bttnBuySpell, SoftPriceText(price), CurrencyType::Soft, price);
}

void SpellbookRandomSpellView::ActionViewClick() const {
    WindowController::Instance()->Show_InfoPopup(Translate("spellbook_rare_desc"));
}

void SpellbookRandomSpellView::ActionBuyClick() {
    // The entry must lie somewhere below the window, as the result is used without a test.
    GetNode().GetInParents<MenuSpellbookWindow>()->BuyRandomRareSpell();
    Refresh();
}

} // namespace Kestrun::UI::Spellbook
