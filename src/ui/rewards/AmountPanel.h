#pragma once

#include "content/enums/CurrencyType.h"
#include "utility/Prelude.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// The amount on a tile, with a small picture of what is being counted.
class AmountPanel final : public Component {
public:
    // These show no picture.
    void SetAmount(int amount);
    void SetAmount(int currentAmount, int limit);
    void SetRange(int rangeMin, int rangeMax);

    void SetCurrencyAmount(CurrencyType currencyType, int amount);
    void SetCurrencyRange(CurrencyType currencyType, int rangeMin, int rangeMax);
    void SetXpAmount(int amount);
    void SetHeroAmount(int heroTier, int amount);
    void SetHeroAmount(int heroTier, int amountMin, int amountMax);
    void SetSpellsAmount(int amount);

    /// None while there is no picture.
    const Ref<Image>& CurrentIcon() const { return currentIcon; }

    Ref<Text> amountText;
    Ref<Image> amountIcon;
    Ref<Image> heroCopiesIcon;

private:
    void Show(std::string text, const Ref<Image>& icon = {}, Sprite picture = {});

    Ref<Image> currentIcon;
};

} // namespace Kestrun
