#pragma once

#include <functional>

namespace Platform {

/// Tells a social network when the game is in use.
class ISocialEventsService {
public:
    virtual ~ISocialEventsService() = default;

    virtual void Initialize(std::function<void()> done) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void ActivateApp() = 0;
};

} // namespace Platform
