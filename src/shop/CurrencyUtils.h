#pragma once

#include "content/enums/CurrencyType.h"

#include <string>

/// The rich texts of the shop's price buttons.
namespace Kestrun::CurrencyUtils {

/// The inline sprite of soft currency, hard currency or keys. Empty for any other.
std::string GetCurrencyIconString(Content::CurrencyType type);
/// The sprite, if there is one, and the price.
std::string GetPriceString(Content::CurrencyType type, float price);
/// The keys that the player has against those that are needed.
std::string GetKeysPriceString(int keysCost);

} // namespace Kestrun::CurrencyUtils
