/*
 * Makes itself known to the `TutorialManager` on creation and then acts on the map's own widgets
 * for the lessons. Besides these single calls it does one lasting job: every late update measures
 * the details popup against the box to keep clear of, and `lift` carries the raise already applied
 * from one frame to the next.
 */
#include "tutorial/menu/scene/LevelSelectionTutorial.h"

#include "engine/widgets/controls/Button.h"
#include "screens/world/map/LevelDetailsPopup.h"
#include "screens/world/map/LevelItemView.h"
#include "screens/world/map/LevelSelectionUI.h"
#include "tutorial/TutorialManager.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace Kestrun::Tutorial {

void LevelSelectionTutorial::OnCreate() {
    TutorialManager::Instance()->levelSelectionTutorial = *this;
}

Ref<LevelItemView> LevelSelectionTutorial::GetLevelItem(int level) const {
    const auto& items = levelSelectionUI->LevelItemsList();
    // Levels count from 1 and the list from 0: with 10 items, level 10 is item 9, and levels 0 and
    // 11 throw.
    if (level < 1 || level > std::ssize(items))
        throw std::out_of_range(fmt::format("A tutorial needs level {}, which the map does not show.", level));
    return items[static_cast<std::size_t>(level - 1)];
}

void LevelSelectionTutorial::CreateTutorialHandForLevel(int level) {
    levelTutorialHandPrefab.Instantiate(GetLevelItem(level)->GetNode()).SetActive(true);
}

void LevelSelectionTutorial::OnLateUpdate() {
    LiftDetails();
}

void LevelSelectionTutorial::LiftDetails() {
    constexpr float Gap = 16.f;
    Node& details = levelSelectionUI->levelDetailsPopup->GetNode();
    // Taking off the current lift gives the bottom as it would be at rest, so the raise does not
    // add up over the frames. With a resting bottom of 100 and a box top of 150, the wanted lift
    // is 150 + 16 - 100 = 66; in the next frame 166 - 66 is 100 again, and nothing moves.
    const float restingBottom = details.WorldRect().min.y - lift;
    const float wanted = keptClearOf && keptClearOf->IsActiveInHierarchy()
                             ? std::max(0.f, keptClearOf->WorldRect().max.y + Gap - restingBottom)
                             : 0.f;
    if (wanted == lift)
        return;
    // Moves by the difference only, which keeps whatever position the popup has been given
    // otherwise.
    details.SetAnchoredPosition(details.AnchoredPosition() + Vec2(0.f, wanted - lift));
    lift = wanted;
}

std::shared_ptr<Event<>> LevelSelectionTutorial::ButtonAction() const {
    return battleButton->ClickEvent();
}

void LevelSelectionTutorial::OverrideBattleButtonAction(std::function<void()> callback) const {
    // The button gets a new event instead of losing its listeners, so the old event stays whole
    // for whoever holds it from `ButtonAction`.
    battleButton->SetClickEvent(std::make_shared<Event<>>());
    battleButton->OnClick().AddListener(std::move(callback));
}

void LevelSelectionTutorial::DisableScrolling() const {
    levelSelectionUI->DisableScrolling();
}

void LevelSelectionTutorial::ToggleBackBtnLock(bool shouldLock) const {
    backButton->SetInteractable(!shouldLock);
}

} // namespace Kestrun::Tutorial
