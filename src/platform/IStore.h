#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

/// Something that is sold for real money.
struct StoreProduct {
    std::string id;
    /// As the player reads it.
    std::string title;
    /// The reference price, in US dollars.
    float price = 0.f;
    /// It can be bought only once.
    bool isNonConsumable = false;
};

/// The in-app store.
class IStore {
public:
    using Done = std::function<void(bool completed)>;

    virtual ~IStore() = default;

    virtual void Initialize(std::vector<StoreProduct> products) = 0;
    /// Empty for a product that the store does not know.
    virtual std::string PriceText(std::string_view productId) const = 0;
    /// Asks the player to pay. It does not complete while another purchase is open, nor for a product that is unknown
    /// or owned already.
    virtual void Purchase(std::string_view productId, Done done) = 0;
};

} // namespace Platform
