#pragma once

#include "engine/events/Event.h"

#include <string_view>

// For clients that keep an object for each ad.
namespace Havlo::Ads {

/// An ad that an `AdReloader` keeps loaded.
class IReloadableAd {
public:
    virtual ~IReloadableAd() = default;

    virtual std::string_view Id() const = 0;
    virtual void Load() = 0;

    /// It has been used up, or could not be loaded.
    Engine::Event<> CanBeReloaded;
};

/// What every kind of ad reports.
class ICommonAdEvents {
public:
    virtual ~ICommonAdEvents() = default;

    Engine::Event<> AdLoaded;
    Engine::Event<> AdFailedToLoad;
    Engine::Event<> AdFailedToShow;
    Engine::Event<> AdOpened;
    Engine::Event<> AdClosed;
};

/// An ad that covers the screen.
class IVideoAd : public ICommonAdEvents {
public:
    virtual bool IsLoaded() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
};

/// What a rewarded ad reports besides.
class IRewardedAdEvents {
public:
    virtual ~IRewardedAdEvents() = default;

    Engine::Event<> AdRewardEarned;
};

/// An ad that shares the screen with the game.
class IBannerAd {
public:
    virtual ~IBannerAd() = default;

    virtual void LoadAndShowAd() = 0;
    virtual void Destroy() = 0;
    virtual void ToggleVisibility(bool visible) = 0;
};

} // namespace Havlo::Ads
