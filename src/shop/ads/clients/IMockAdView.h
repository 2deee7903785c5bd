#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Havlo::Ads {

/// The screen of a mock ad, on which a person picks how the ad turns out.
class IMockAdView {
public:
    struct Option {
        std::string text;
        std::function<void()> action;
    };

    virtual ~IMockAdView() = default;

    /// When it is closed it runs the action of every option that is ticked, in order, and then `onClose`.
    virtual void Show(const std::string& adId, std::function<void()> onClose, std::vector<Option> onCloseOptions) = 0;
};

} // namespace Havlo::Ads
