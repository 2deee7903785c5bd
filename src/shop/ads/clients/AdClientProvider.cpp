/*
 * Turns the client id from the settings into a new client by searching a table built at compile
 * time.
 */
#include "shop/ads/clients/AdClientProvider.h"

#include "shop/ads/clients/MediationAdClient.h"
#include "shop/ads/clients/MockAdClient.h"

#include <algorithm>
#include <array>

namespace Havlo::Ads::AdClientProvider {
namespace {

struct ClientKind {
    std::string_view id;
    std::unique_ptr<IAdClient> (*create)();
};

// Takes the id from the class itself, so a kind needs a public `AdClientId` and a default
// constructor.
template <class Client>
constexpr ClientKind KindOf() {
    return {Client::AdClientId, []() -> std::unique_ptr<IAdClient> { return std::make_unique<Client>(); }};
}

// A new kind of client can be chosen only once it is listed here.
constexpr std::array AvailableAdClients{KindOf<MockAdClient>(), KindOf<MediationAdClient>()};

} // namespace

std::unique_ptr<IAdClient> TryInstantiateAdClient(std::string_view id) {
    const auto kind = std::ranges::find(AvailableAdClients, id, &ClientKind::id);
    return kind != AvailableAdClients.end() ? kind->create() : nullptr;
}

} // namespace Havlo::Ads::AdClientProvider
