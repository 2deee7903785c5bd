#pragma once

#include "shop/offers/SpecialOffer.h"
#include "ui/windows/Window.h"

namespace Kestrun {

namespace UI::MainMenu::SpecialOffers {
class BaseSpecialOfferDisplay;
}

/// Presents one special offer, and closes itself when that is bought or over. There is never a second one, and it
/// waits for a reward popup to close.
class SpecialOfferPopupWindow : public Window {
public:
    explicit SpecialOfferPopupWindow(WindowPriority priority = WindowPriority::SpecialOffer)
        : Window(priority, PopupSounds) {}

    static bool Opened() { return *opened && !(*opened)->IsClosing(); }

    void Init(SpecialOffer& offer);

    Ref<UI::MainMenu::SpecialOffers::BaseSpecialOfferDisplay> display;

private:
    void OnOpened() override;

    void OpenAfterRewardPopup();
    void Refresh();

    static inline AppWide<Ref<Window>> opened;

    Ref<SpecialOffer> specialOffer;
};

} // namespace Kestrun
