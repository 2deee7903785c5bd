/*
 * Drives one button of the bottom bar: its look, its lock and its badge. The look comes from the
 * panel, which tells each button whether it is the selected one, and moves there by tweens of the
 * width, the name and the highlight. The badge follows menu events and some checks made on
 * enabling; every button hears them all and acts only on its own type.
 */
#include "ui/menu/bottom_bar/MenuScreenBtn.h"

#include "core/MenuEvents.h"
#include "data/dice/DieManager.h"
#include "data/heroes/HeroManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Text.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/menu/MenuController.h"
#include "ui/menu/bottom_bar/MenuScreensPanel.h"
#include "ui/widgets/effects/PulsatingUIElement.h"

namespace Kestrun {

// The badge must be set by the time this runs, since the checks at the end reach it on the hero,
// dice and shop buttons.
void MenuScreenBtn::OnEnable() {
    subscriptions +=
        MenuEvents::OnMenuSetScreenButtonIndicator.Subscribe([this](MenuScreenType type) { SetIndicator(type); });
    subscriptions += MenuEvents::OnMenuDisableScreenButtonIndicator.Subscribe(
        [this](MenuScreenType type) { DisableIndicator(type); });
    subscriptions += MenuController::OnScreenOpened.Subscribe([this](MenuScreenType opened) {
        if (opened == MenuScreenType::SHOP)
            DisableIndicator(opened);
    });
    subscriptions += SpecialOffersManager::OffersChangedEvent.Subscribe([this] { CheckAnyOfferUnseen(); });
    // Events tell only of later changes, so the present state is read once here.
    CheckStartUpgradeHeroIndicator();
    CheckStartUpgradeDieIndicator();
    CheckAnyOfferUnseen();
}

// Goes through the panel so that the other buttons lose the look in the same call.
void MenuScreenBtn::Select() {
    menuScreensPanel->Select(screenType);
}

// A button that already looks so, as most do whenever a page opens, is not tweened from that look to the same.
void MenuScreenBtn::Animate(float flexibleWidth, float alpha) {
    // Running tweens are stopped before the values are compared, or an old one would go on pulling
    // towards the other look. A button caught at a width of 1.2 on its way to 1.4, for example,
    // turns back from 1.2 to 1 without a jump.
    Tween::KillAll(*layoutElement);
    Tween::KillAll(*btnName);
    Tween::KillAll(*highlight);
    if (layoutElement->FlexibleWidth() != flexibleWidth) {
        Tween::Value(*layoutElement, layoutElement->FlexibleWidth(), flexibleWidth, animationTime,
                     [element = layoutElement](float width) { element->SetFlexibleWidth(width); })
            .SetEase(Ease::OutCubic);
    }
    if (btnName->Alpha() != alpha)
        Tween::Fade(Ref<Graphic>(*btnName), alpha, animationTime).SetEase(Ease::OutCubic);
    if (highlight->Alpha() != alpha)
        Tween::Fade(highlight, alpha, animationTime).SetEase(Ease::OutCubic);
}

// The padlock and the response to taps change together; the selected look is left as it is.
void MenuScreenBtn::SetLocked(bool locked) {
    lockImage->SetActive(locked);
    button->SetInteractable(!locked);
}

void MenuScreenBtn::SetIndicator(MenuScreenType type) {
    if (type == screenType)
        pulsatingUIElement->ActivateIn();
}

void MenuScreenBtn::DisableIndicator(MenuScreenType type) {
    if (type == screenType)
        pulsatingUIElement->Deactivate();
}

void MenuScreenBtn::ShowIndicator(MenuScreenType type, bool shown) {
    if (shown)
        SetIndicator(type);
    else
        DisableIndicator(type);
}

// The answer is worked out on whichever button this is called, but only the hero button shows it.
// Upgrades are looked at only when no hero can be merged.
void MenuScreenBtn::CheckStartUpgradeHeroIndicator() {
    const HeroManager& heroes = *HeroManager::Instance();
    ShowIndicator(MenuScreenType::HERO, heroes.CanMergeOnAnyHero() || heroes.CanBuyAnyUpgradeOnAnyHero());
}

void MenuScreenBtn::CheckStartUpgradeDieIndicator() {
    ShowIndicator(MenuScreenType::DICE, DieManager::Instance()->IsAnyDieUpgradeAvailable());
}

} // namespace Kestrun
