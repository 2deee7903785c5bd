#pragma once

#include "core/Manager.h"
#include "platform/IStore.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrun::Shop {

/// The game's side of the in-app store: it lists what is sold for real money, starts purchases and reports those that
/// complete. A product answers to its bundle id, and to the `shop_id` of its catalogue row or the `id` of its offer.
/// Screens ask it only for prices; they buy through `ShopManager` and `SpecialOffersManager`, which grant the goods.
class StoreManager final : public Core::Manager<StoreManager> {
public:
    /// Whether the player paid.
    using Answer = std::function<void(bool completed)>;

    /// After `SpecialOffersManager::Init`, whose overrides may change what is sold.
    void Init() override;

    /// Empty for an id that is not sold for real money.
    std::string GetPriceText(std::string_view id) const;
    /// `answer` runs exactly once, in a later frame, unless the game ends first.
    void Purchase(std::string id, Answer answer);

private:
    struct Listing {
        std::string contentId;
        Platform::StoreProduct product;
    };

    void ListCatalogue();
    void ListSpecialOffers();
    const Platform::StoreProduct* FindProduct(std::string_view id) const;

    std::vector<Listing> listings;
};

} // namespace Kestrun::Shop

namespace Kestrun {
using Shop::StoreManager;
}
