/*
 * Gathers what is sold for real money into one list of products, hands it to the platform's store,
 * and passes purchases and price requests through. Each listing ties a content id to a product id,
 * and either will find it. The special offers must have been built before Init runs, because their
 * products are read from SpecialOffersManager there.
 */
#include "shop/store/StoreManager.h"

#include "content/ContentShop.h"
#include "data/records/SaturatingAdd.h"
#include "data/save/PlayerSettings.h"
#include "localization/LocalizationManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/reporting/AttributionManager.h"
#include "shop/offers/SpecialOffersManager.h"

#include <algorithm>

namespace Kestrun::Shop {
namespace {

Platform::IStore& Store() {
    return Service<Platform::IStore>();
}

void ReportPurchase(const Platform::StoreProduct& product) {
    PlayerSettings::SetStatisticsIapCount(SaturatingAdd(PlayerSettings::StatisticsIapCount(), 1));
    AnalyticsManager::SendEvent("iap", WithProgress::Yes);
    AnalyticsManager::SendAllStepsEvent(AllStepsEventType::Iap);
    Analytics::AttributionManager::Instance()->SendEventPurchase(product);
}

} // namespace

void StoreManager::Init() {
    ListCatalogue();
    ListSpecialOffers();
    // Dropped before the products are copied, so that the store gets the same entries that
    // FindProduct searches.
    std::erase_if(listings, [](const Listing& listing) { return listing.product.id.empty(); });

    std::vector<Platform::StoreProduct> products;
    std::ranges::transform(listings, std::back_inserter(products), &Listing::product);
    Store().Initialize(std::move(products));
    Manager::Init();
}

void StoreManager::ListCatalogue() {
    const ContentShop& shop = ContentShop::Instance();
    for (const auto& row : shop.offers) {
        // Compared by address, which is why row has to be a reference: of several rows with one
        // shop_id, only the row that GetOffer returns is listed.
        const bool isOfCurrentPriceVariant = shop.GetOffer(row.shop_id) == &row;
        if (row.currency_type != CurrencyType::IAP || !isOfCurrentPriceVariant)
            continue;
        listings.push_back({row.shop_id,
                            {.id = row.bundle_id,
                             .title = TranslateOr(row.title_translation, row.title),
                             .price = row.cost_money,
                             .isNonConsumable = row.type == ProductType::NonConsumable}});
    }
}

void StoreManager::ListSpecialOffers() {
    // Asked of the manager rather than the content table, so that switched-off rows stay out and
    // the remote overrides are in.
    const SpecialOffersManager& offers = *SpecialOffersManager::Instance();
    for (const Ref<SpecialOffer>& offer : offers.AllSpecialOffers()) {
        const auto& row = offer->Content();
        if (row.costType != CurrencyType::IAP)
            continue;
        const bool isStarterPack = offer.Get() == offers.StarterPackOffer().Get();
        listings.push_back({row.id,
                            {.id = row.bundleId,
                             .title = Translate(isStarterPack ? "store_starter_pack" : "store_special_offer"),
                             .price = row.iapPrice,
                             .isNonConsumable = row.productType == ProductType::NonConsumable}});
    }
}

const Platform::StoreProduct* StoreManager::FindProduct(std::string_view id) const {
    const auto listing = std::ranges::find_if(
        listings, [id](const Listing& listing) { return listing.product.id == id || listing.contentId == id; });
    return listing != listings.end() ? &listing->product : nullptr;
}

std::string StoreManager::GetPriceText(std::string_view id) const {
    // An id without a listing gives an empty text.
    const auto* product = FindProduct(id);
    return product ? Store().PriceText(product->id) : std::string();
}

void StoreManager::Purchase(std::string id, Answer answer) {
    // An id that is not listed goes to the store as it is.
    const auto* product = FindProduct(id);
    Store().Purchase(product ? product->id : id, [self = Ref(*this), id, answer = std::move(answer)](bool completed) {
        if (!self)
            return;
        if (completed)
            Guarded([&] { ReportPurchase(*self->FindProduct(id)); });
        // Comes after the guarded report, so that a failure in analytics does not keep the buyer
        // from the goods. A purchase that did not complete is answered too.
        answer(completed);
    });
}

} // namespace Kestrun::Shop
