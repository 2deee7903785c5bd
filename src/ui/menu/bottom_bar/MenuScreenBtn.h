#pragma once

#include "core/MenuScreenType.h"
#include "utility/Prelude.h"

namespace Engine {
class Button;
class CanvasGroup;
class LayoutElement;
class Text;
} // namespace Engine

namespace Kestrun {

class MenuScreensPanel;
class PulsatingUIElement;

/// A button of the bottom bar. The selected one is wider, lit and named; a badge tells that its page has something to
/// upgrade.
class MenuScreenBtn final : public Component {
public:
    explicit MenuScreenBtn(MenuScreenType screenType) : screenType(screenType) {}

    MenuScreenType ScreenType() const { return screenType; }

    /// Gives it the selected look on its bar, and opens no page.
    void Select();
    void SetAsSelected() { Animate(selectedFlexibleWidth, 1.f); }
    void SetAsDefault() { Animate(1.f, 0.f); }

    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }

    /// These act only when the type is this button's.
    void SetIndicator(MenuScreenType type);
    void DisableIndicator(MenuScreenType type);
    void CheckStartUpgradeHeroIndicator();
    void CheckStartUpgradeDieIndicator();
    /// The shop's badge is switched off in the very step that raises it, so it never shows.
    void CheckAnyOfferUnseen() { DisableIndicator(MenuScreenType::SHOP); }

    Ref<MenuScreensPanel> menuScreensPanel;
    Ref<LayoutElement> layoutElement;
    float selectedFlexibleWidth = 1.4f;
    float animationTime = 0.4f;
    Ref<Text> btnName;
    /// Fades in and out with the name.
    Ref<CanvasGroup> highlight;
    Ref<PulsatingUIElement> pulsatingUIElement;
    Ref<Node> lockImage;
    Ref<Button> button;

private:
    void OnEnable() override;
    void Animate(float flexibleWidth, float alpha);
    void SetLocked(bool locked);
    void ShowIndicator(MenuScreenType type, bool shown);

    MenuScreenType screenType;
};

} // namespace Kestrun
