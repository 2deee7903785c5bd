/*
 * Signals activity to the social service at start-up and on every resume, initialising the service
 * first when needed.
 */
#include "services/reporting/SocialEventsManager.h"

#include "core/runners/ApplicationEvents.h"
#include "platform/ISocialEventsService.h"

namespace Kestrun::Analytics {

using Platform::ISocialEventsService;

void SocialEventsManager::Init() {
    // Comes before the platform check, so the manager counts as initialised even where there is no
    // such service.
    Manager::Init();
    if (!IsSupportedOnPlatform())
        return;
    ActivateApp();
    lifetimeSubscriptions += Havlo::ApplicationEvents::ApplicationPaused().Subscribe([](bool paused) {
        if (!paused)
            ActivateApp();
    });
}

bool SocialEventsManager::IsSupportedOnPlatform() {
    return Application::Current().FindService<ISocialEventsService>() != nullptr;
}

void SocialEventsManager::ActivateApp() {
    // Both callers run only after Init has found the service, so it is not checked again.
    auto& service = Service<ISocialEventsService>();
    // If initialisation has not finished by the next resume, it is requested again.
    if (service.IsInitialized())
        service.ActivateApp();
    else
        service.Initialize([&service] { service.ActivateApp(); });
}

} // namespace Kestrun::Analytics
