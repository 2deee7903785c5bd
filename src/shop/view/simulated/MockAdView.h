#pragma once

#include "shop/ads/clients/IMockAdView.h"
#include "utility/Prelude.h"

namespace Engine {
class Text;
class Toggle;
} // namespace Engine

namespace Havlo::Ads {

/// The mock ad client's screen: a toggle for each outcome, and a button that closes it.
class MockAdView final : public Component, public IMockAdView {
public:
    void Show(const std::string& adId, std::function<void()> onClose, std::vector<Option> onCloseOptions) override;
    void Close();

    Template<Toggle> toggleElementPrefab;
    Ref<Node> toggleContainer;
    Ref<Text> adIdLabel;

private:
    struct ToggleElement {
        Ref<Toggle> toggle;
        std::function<void()> action;
    };

    void OnEnable() override;

    std::vector<ToggleElement> toggleElements;
    std::function<void()> onCloseAction;
};

} // namespace Havlo::Ads
