#include "services/account/CloudStoreEvents.h"

#include <algorithm>
#include <array>

namespace Kestrun {

void CloudStoreEvents::StorageChangedExternallyEventPasser(std::string_view reason) const {
    // In the order of the enumeration, whose last member is for any other text.
    constexpr std::array<std::string_view, 4> Reasons{"serverchange", "initialsync", "quotaviolation", "accountchange"};
    const auto index = std::ranges::find(Reasons, reason) - Reasons.begin();
    StorageChangedExternallyEvent.Raise(static_cast<CloudStoreChangeReason>(index));
}

} // namespace Kestrun
