/*
 * Takes a purchase through two steps: Purchase opens the checkout and raises the event, then
 * Decide closes it and posts the answer that notes ownership and calls done. The busy flag spans
 * both steps, so one purchase is under way at a time.
 */
#include "platform/local/LocalStore.h"

#include "engine/app/Application.h"
#include "engine/storage/Preferences.h"

#include <fmt/compile.h>

#include <algorithm>
#include <utility>

namespace Platform {
namespace {

constexpr std::string_view PurchaseRequest = "Purchase";

std::string OwnedKey(const StoreProduct& product) {
    return "local_store_owned_" + product.id;
}

// A consumable never counts as owned, so it can be bought again.
bool IsOwned(const StoreProduct& product) {
    return product.isNonConsumable && Engine::Service<Engine::Preferences>().HasKey(OwnedKey(product));
}

} // namespace

void LocalStore::Initialize(std::vector<StoreProduct> products) {
    catalogue = std::move(products);
}

std::string LocalStore::PriceText(std::string_view productId) const {
    const StoreProduct* product = Find(productId);
    // A price of 4.5 reads "$4.50"; an unknown id gives an empty text.
    return product ? fmt::format(FMT_COMPILE("${:.2f}"), product->price) : std::string();
}

void LocalStore::Purchase(std::string_view productId, Done done) {
    const StoreProduct* product = Find(productId);
    if (isBusy || !product || IsOwned(*product)) {
        // A refusal goes through the queue like other answers, but its done gets false whatever
        // the queue says.
        answers.Post(PurchaseRequest, [done = std::move(done)](bool) { done(false); });
        return;
    }
    isBusy = true;
    // The product is copied, so a new catalogue does not disturb an open checkout. It is stored
    // before the event, whose listeners may ask for it or decide at once.
    checkout = {*product, std::move(done)};
    OnCheckoutOpened.Raise();
}

// The pointer leads into the catalogue and holds only until the next Initialize.
const StoreProduct* LocalStore::Find(std::string_view productId) const {
    const auto product = std::ranges::find(catalogue, productId, &StoreProduct::id);
    return product != catalogue.end() ? &*product : nullptr;
}

void LocalStore::Decide(bool confirmed) {
    if (!checkout)
        return;
    // The exchange empties the checkout at once, so a second Confirm or Cancel finds nothing to
    // decide, even before the answer arrives.
    answers.Post(PurchaseRequest, [this, confirmed, decided = *std::exchange(checkout, std::nullopt)](bool works) {
        // Cleared before done, which may then start the next purchase.
        isBusy = false;
        const bool completed = confirmed && works;
        if (completed && decided.product.isNonConsumable)
            Engine::Service<Engine::Preferences>().SetInt(OwnedKey(decided.product), 1);
        decided.done(completed);
    });
}

} // namespace Platform
