/*
 * Writes an amount as text beside at most one of two icons. Each public setter formats its text
 * and, where a picture belongs to it, chooses an icon and a sprite; Show alone then changes the
 * widgets.
 */
#include "ui/rewards/AmountPanel.h"

#include "content/ContentSpells.h"
#include "content/assets/AssetsShop.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/rewards/RewardArt.h"

namespace Kestrun {

namespace {

// The bounds 5 and 20 give "5 - 20"; equal bounds are written twice, and their order is not
// checked.
std::string RangeText(int least, int most) {
    return fmt::format("{} - {}", least, most);
}

} // namespace

void AmountPanel::SetAmount(int amount) {
    Show(std::to_string(amount));
}

void AmountPanel::SetAmount(int currentAmount, int limit) {
    Show(fmt::format("{} / {}", currentAmount, limit));
}

void AmountPanel::SetRange(int rangeMin, int rangeMax) {
    Show(RangeText(rangeMin, rangeMax));
}

void AmountPanel::SetCurrencyAmount(CurrencyType currencyType, int amount) {
    Show(std::to_string(amount), amountIcon, AssetsShop::Instance().GetCurrencyIcon(currencyType));
}

void AmountPanel::SetCurrencyRange(CurrencyType currencyType, int rangeMin, int rangeMax) {
    Show(RangeText(rangeMin, rangeMax), amountIcon, AssetsShop::Instance().GetCurrencyIcon(currencyType));
}

void AmountPanel::SetXpAmount(int amount) {
    Show(std::to_string(amount), amountIcon, AssetsShop::Instance().xpIcon);
}

void AmountPanel::SetHeroAmount(int heroTier, int amount) {
    Show(std::to_string(amount), heroCopiesIcon, RewardArt::CopiesIcon(heroTier));
}

void AmountPanel::SetHeroAmount(int heroTier, int amountMin, int amountMax) {
    Show(RangeText(amountMin, amountMax), heroCopiesIcon, RewardArt::CopiesIcon(heroTier));
}

void AmountPanel::SetSpellsAmount(int amount) {
    Show(std::to_string(amount), amountIcon, ContentSpells::Instance().spellIcon);
}

void AmountPanel::Show(std::string text, const Ref<Image>& icon, Sprite picture) {
    amountText->SetText(std::move(text));
    // The setters pass one of the two members or nothing, so comparing with both turns on one icon
    // at most and hides what an earlier call left. A hero amount shows heroCopiesIcon and hides
    // amountIcon; a plain amount hides both.
    amountIcon->SetActive(icon == amountIcon);
    heroCopiesIcon->SetActive(icon == heroCopiesIcon);
    currentIcon = icon;
    if (icon)
        icon->SetSprite(std::move(picture));
}

} // namespace Kestrun
