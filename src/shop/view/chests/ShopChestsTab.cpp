/*
 * Keeps track of the one chosen chest tab, which is shared by the whole app, and has the panel
 * above show the chests of its kind. Selecting a tab first lowers the previous one, then raises
 * the new one and rebinds or shows the tiles.
 */
#include "shop/view/chests/ShopChestsTab.h"

#include "content/ContentShop.h"
#include "core/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "shop/view/chests/ShopChestsPanel.h"
#include "ui/kit/Theme.h"

#include <algorithm>

namespace Kestrun {

void ShopChestsTab::SelectTab(float animDur) {
    if (selected)
        return;
    // The exchange stores this tab and yields the old one, which is empty at the first selection.
    if (const Ref<ShopChestsTab> previous = std::exchange(*selectedTab, *this))
        previous->UnselectTab(animDur);
    ShowSelected(true, animDur);
    GetNode().GetInParents<ShopChestsPanel>()->ShowChests(chestType);
    AudioManager::PlaySound(&GameSoundsSO::detailsTab);
}

void ShopChestsTab::RefreshGreaterChanceIcon() const {
    greaterChanceIcon->SetActive(std::ranges::any_of(ContentShop::Instance().chests, [this](const auto& chest) {
        return chest.chestType == chestType && chest.chestLabel == "new_droprates_label";
    }));
}

void ShopChestsTab::ToggleTabLock(bool shouldLock) const {
    tabButton->SetInteractable(!shouldLock);
}

void ShopChestsTab::ShowSelected(bool value, float animDur) {
    selected = value;
    highlight->SetActive(selected);
    // Tabs can be switched faster than a move ends, and a move still running would pull the
    // content against the new one.
    Tween::KillAll(tabContent);
    Tween::MoveAnchoredY(tabContent, selected ? Theme::TabRise : 0.f, animDur).SetEase(Ease::Linear);
}

} // namespace Kestrun
