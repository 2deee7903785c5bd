/*
 * Shows a tab's state through its highlight and by sliding its content between a resting place and
 * that place plus `selectOffset`. A click only asks the group, which then calls `Select` or
 * `Deselect` on its tabs.
 */
#include "ui/widgets/Tab.h"

#include "engine/tween/Tween.h"
#include "ui/widgets/TabController.h"

namespace Kestrun {
namespace {

constexpr float MoveSeconds = 0.4f;

} // namespace

void Tab::Click() {
    if (!disabled && tabController)
        tabController->SelectTab(*this, true);
}

void Tab::Select() {
    if (selected)
        return;
    selected = true;
    disabled = false;
    OnSelect();
}

void Tab::Deselect() {
    if (std::exchange(selected, false))
        OnDeselect();
}

void Tab::Disable() {
    OnDeselect();
    selected = false;
    disabled = true;
    OnTabDisable();
}

void Tab::OnSelect() {
    ShowSelected(true);
}

void Tab::OnDeselect() {
    ShowSelected(false);
}

void Tab::ShowSelected(bool shown) {
    if (highlight)
        highlight->SetActive(shown);
    if (!content)
        return;
    // Read once, before the first move, so that a position caught in mid-tween is never taken for
    // the resting place.
    if (!unselectedPosition)
        unselectedPosition = content->AnchoredPosition();

    const Vec2 position = *unselectedPosition + (shown ? selectOffset : Vec2(0.f));
    Tween::KillAll(content);
    if (animated)
        Tween::MoveAnchored(content, position, MoveSeconds);
    else
        content->SetAnchoredPosition(position);
}

} // namespace Kestrun
