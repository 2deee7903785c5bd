#pragma once

#include "shop/ads/IAdClient.h"
#include "utility/Prelude.h"

#include <functional>

namespace Havlo::Ads {

/// Chooses the ad client that the settings name and starts it, once. The client then lasts for the whole run.
class AdSystem {
public:
    using Action = std::function<void()>;

    /// Follows the `onEnd` of the call that started the client.
    static inline AppEvent<IAdClient&> OnInitialized;

    /// Calls `onEnd` once the client is ready. False, with no call, if no client has the id that the settings name.
    /// The settings must last for the run.
    static bool Initialize(const AdsSettings& settings, const TargetingData& targetingData, Action onEnd);
    static bool Initialize(const TargetingData& targetingData, Action onEnd);
    /// The same as routines, which end when the client is ready or there is none.
    static Routine InitializeCoroutine(const AdsSettings& settings, TargetingData targetingData);
    static Routine InitializeCoroutine(TargetingData targetingData);

    /// Runs the action now, or as soon as there is a client.
    static void InvokeInitSafeAdClientAction(std::function<void(IAdClient&)> action);

    /// Null until they are chosen.
    static IAdClient* Client();
    static const AdsSettings* Settings();
};

} // namespace Havlo::Ads
