#pragma once

#include "utility/Prelude.h"

#include <string>
#include <string_view>

namespace Kestrun {

enum class CloudStoreChangeReason { ServerChange, InitialSyncChange, QuotaViolationChange, AccountChange, Unknown };

/// Turns the text notices of a platform's key-value cloud store into events.
class CloudStoreEvents final : public Component {
public:
    static inline AppEvent<CloudStoreChangeReason> StorageChangedExternallyEvent;
    static inline AppEvent<const std::string&> ChangedKeysEvent;
    static inline AppEvent<bool> UseCloudResponseEvent;

    // For the platform's bridge to call.
    void StorageChangedExternallyEventPasser(std::string_view reason) const;
    void ChangedKeysEventPasser(const std::string& keys) const { ChangedKeysEvent.Raise(keys); }
    void UseCloudResponse(std::string_view answer) const { UseCloudResponseEvent.Raise(answer == "1"); }
};

} // namespace Kestrun
