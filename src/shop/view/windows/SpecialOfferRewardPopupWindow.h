#pragma once

#include "shop/offers/SpecialOffer.h"
#include "ui/windows/Window.h"

namespace Kestrun {

namespace UI::MainMenu::SpecialOffers {
class BaseSpecialOfferDisplay;
}

/// Shows what an offer has just granted, and flies its currencies to their counters.
class SpecialOfferRewardPopupWindow final : public Window {
public:
    SpecialOfferRewardPopupWindow() : Window(WindowPriority::SpecialOfferReward, PopupSounds) {}

    static bool Opened() { return *opened && !(*opened)->IsClosing(); }

    void Init(SpecialOffer& offer);

    Ref<UI::MainMenu::SpecialOffers::BaseSpecialOfferDisplay> display;

private:
    void OnOpened() override { *opened = *this; }

    static inline AppWide<Ref<Window>> opened;
};

} // namespace Kestrun
