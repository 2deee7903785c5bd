#pragma once

#include "core/Manager.h"

namespace Kestrun::Analytics {

/// Reports to the social network that the game is in use: at the start, and at each return from the background.
class SocialEventsManager final : public Core::Manager<SocialEventsManager> {
public:
    void Init() override;

    /// Where the application was given the service.
    static bool IsSupportedOnPlatform();

private:
    static void ActivateApp();
};

} // namespace Kestrun::Analytics
