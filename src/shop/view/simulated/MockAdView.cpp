/*
 * Runs the mock ad's screen: Show stores the close callback and makes a toggle for each option,
 * and Close runs the actions of the toggles that are on, then the close callback, and destroys the
 * screen.
 */
#include "shop/view/simulated/MockAdView.h"

#include "engine/input/Input.h"
#include "engine/widgets/controls/Toggle.h"
#include "engine/widgets/graphics/Text.h"

#include <utility>

namespace Havlo::Ads {

void MockAdView::OnEnable() {
    // The empty handler takes the back key, so that it does not end the ad.
    subscriptions += Input::InterceptBack([] {});
}

void MockAdView::Show(const std::string& adId, std::function<void()> onClose, std::vector<Option> onCloseOptions) {
    onCloseAction = std::move(onClose);
    adIdLabel->SetText("Mock Ad:\n" + adId);
    for (Option& option : onCloseOptions) {
        Toggle& toggle = toggleElementPrefab.Instantiate(*toggleContainer);
        toggle.GetNode().GetInChildren<Text>()->SetText(option.text);
        toggleElements.push_back({toggle, std::move(option.action)});
    }
}

void MockAdView::Close() {
    // The list is emptied before any action runs, and the close callback likewise below, so a
    // callback that calls Close again cannot run one of them twice.
    for (const auto& [toggle, action] : std::exchange(toggleElements, {})) {
        if (toggle->IsOn())
            action();
    }
    if (const auto onClose = std::exchange(onCloseAction, {}))
        onClose();
    GetNode().Destroy();
}

} // namespace Havlo::Ads
