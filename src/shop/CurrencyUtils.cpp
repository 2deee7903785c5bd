/*
 * Writes the shop's price texts: an icon tag and a space if the currency has an icon, then the
 * price or the two key counts. The key text reads the balance at the moment of the call, so it has
 * to be asked for again after a change.
 */
#include "shop/CurrencyUtils.h"

#include "shop/ShopManager.h"

#include <fmt/compile.h>

#include <iterator>
#include <string_view>

namespace Kestrun::CurrencyUtils {
namespace {

std::string_view IconOf(CurrencyType type) {
    switch (type) {
    case CurrencyType::Soft: return "<sprite name=soft>";
    case CurrencyType::Hard: return "<sprite name=hard>";
    case CurrencyType::Key: return "<sprite name=key>";
    default: return {};
    }
}

/// The buttons ask for these several times a second, so each is written straight into one string.
std::string WithIcon(CurrencyType type, std::size_t room) {
    const std::string_view icon = IconOf(type);
    std::string text;
    if (!icon.empty()) {
        // A soft price reserves 18 + 1 + 16 = 35 characters, so appending the number seldom has to
        // allocate again.
        text.reserve(icon.size() + 1 + room);
        text.append(icon).push_back(' ');
    }
    return text;
}

} // namespace

std::string GetCurrencyIconString(CurrencyType type) {
    return std::string(IconOf(type));
}

std::string GetPriceString(CurrencyType type, float price) {
    std::string text = WithIcon(type, 16);
    // Prints the shortest digits that give back the same float: 4.99 stays 4.99, and 0.5 is not
    // padded to 0.50.
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}"), price);
    return text;
}

std::string GetKeysPriceString(int keysCost) {
    // Two ints of up to 11 characters each and the slash take at most 23.
    std::string text = WithIcon(CurrencyType::Key, 24);
    fmt::format_to(std::back_inserter(text), FMT_COMPILE("{}/{}"),
                   ShopManager::Instance()->GetBalance(CurrencyType::Key), keysCost);
    return text;
}

} // namespace Kestrun::CurrencyUtils
