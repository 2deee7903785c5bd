#pragma once

#include "shop/view/windows/SpecialOfferPopupWindow.h"

#include <functional>

namespace Kestrun {

/// The starter pack's popup. At the pack's last showing, closing it gives the pack up for good, so it asks first.
class StarterPackPopupWindow final : public SpecialOfferPopupWindow {
public:
    StarterPackPopupWindow() : SpecialOfferPopupWindow(WindowPriority::StarterPack) {}

    void ConfirmCloseWindow();

private:
    bool AcceptsClose() override;
};

/// Asks whether the player really means to pass up the starter pack.
class ConfirmCloseStarterPackPopupWindow final : public Window {
public:
    ConfirmCloseStarterPackPopupWindow() : Window(WindowPriority::ConfirmCloseStarterPack, PopupSounds) {}

    /// Either action may be empty.
    void Init(std::function<void()> onConfirm, std::function<void()> onCancel);
    void BttnConfirmClick() { Answer(confirmAction); }
    void BttnCancelClick() { Answer(cancelAction); }

private:
    void Answer(const std::function<void()>& action);

    std::function<void()> confirmAction;
    std::function<void()> cancelAction;
};

} // namespace Kestrun
