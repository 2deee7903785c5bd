#pragma once

#include "ui/windows/Window.h"

#include <array>
#include <string>

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

class RewardView;

/// Sells the removal of ads, by itself or, in the remote variant, in a bundle with currencies.
class NoAdsWindow final : public Window {
public:
    NoAdsWindow() : Window(WindowPriority::NoAds, PopupSounds) {}

    void Init();
    /// The window closes once the purchase is complete.
    void ActionTryBuy();

    /// Hard currency, keys and soft currency.
    std::array<Ref<RewardView>, 3> rewardViews;
    Ref<Text> labelPrice;
    Ref<Text> description;

private:
    void ShowBundle(bool bundled) const;

    std::string noAdsOfferID;
};

} // namespace Kestrun
