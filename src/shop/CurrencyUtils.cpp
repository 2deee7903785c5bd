#include "shop/CurrencyUtils.h"

#include "shop/ShopManager.h"

namespace Kestrun::CurrencyUtils {

std::string GetCurrencyIconString(CurrencyType type) {
    switch (type) {
    case CurrencyType::Soft: return "<sprite name=soft>";
    case CurrencyType::Hard: return "<sprite name=hard>";
    case CurrencyType::Key: return "<sprite name=key>";
    default: return {};
    }
}

std::string GetPriceString(CurrencyType type, float price) {
    const std::string icon = GetCurrencyIconString(type);
    return icon.empty() ? fmt::format("{}", price) : fmt::format("{} {}", icon, price);
}

std::string GetKeysPriceString(int keysCost) {
    return fmt::format("{} {}/{}", GetCurrencyIconString(CurrencyType::Key),
                       ShopManager::Instance()->GetBalance(CurrencyType::Key), keysCost);
}

} // namespace Kestrun::CurrencyUtils
