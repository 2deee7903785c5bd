/*
 * Switches between the glossary's tabs. A click or a direct call of SelectTab first lowers the tab
 * held in the app-wide selectedTab, then records this one, slides the shared marker to it and
 * raises its content. The tweens run on unscaled time, so they also move while the time scale is
 * zero.
 */
#include "ui/glossary/GlossaryTab.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/kit/Theme.h"

#include <utility>

namespace Kestrun {

void GlossaryTab::OnCreate() {
    lifetimeSubscriptions += GetNode().Get<Button>()->OnClick().Subscribe([this] { SelectTab(); });
}

void GlossaryTab::SelectTab(float animDur) {
    if (selected)
        return;
    // The former tab has to be lowered before selectedTab is overwritten, as nothing else here
    // leads to it.
    if (*selectedTab)
        (*selectedTab)->UnselectTab();
    *selectedTab = *this;
    selected = true;
    DoSelect(animDur);
}

void GlossaryTab::UnselectTab() {
    if (std::exchange(selected, false))
        DoUnselect(AnimationSeconds);
}

void GlossaryTab::DoSelect(float seconds) {
    DoMoveIndicator();
    Animate(Theme::TabRise, selectedColor, seconds);
}

void GlossaryTab::DoMoveIndicator() {
    Tween::KillAll(*tabIndicator);
    Tween::MoveAnchoredX(tabIndicator, GetNode().AnchoredPosition().x, AnimationSeconds).SetUnscaled();
}

// The content moves up by half of what it grows, so its foot stays where it is.
void GlossaryTab::Animate(float rise, Color color, float seconds) {
    // Older tweens are ended first, or a quick change of tabs would leave two pulling at the same
    // values.
    Tween::KillAll(*tabContent);
    Tween::KillAll(*tabBg);
    Tween::MoveAnchoredY(tabContent, rise / 2, seconds).SetEase(Ease::Linear).SetUnscaled();
    Tween::SizeDelta(tabContent, {tabContent->SizeDelta().x, rise}, seconds).SetEase(Ease::Linear).SetUnscaled();
    Tween::Tint(*tabBg, color, seconds).SetUnscaled();
}

} // namespace Kestrun
