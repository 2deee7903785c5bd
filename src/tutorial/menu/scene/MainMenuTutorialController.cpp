#include "tutorial/menu/scene/MainMenuTutorialController.h"

#include "engine/widgets/graphics/Canvas.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "tutorial/TutorialManager.h"
#include "utility/scene/Waits.h"

namespace Kestrun::Tutorial {
namespace {

constexpr double WaitSeconds = 2.0;
constexpr float QuarterTurn = 90.f;

Routine WhenReadyRoutine(std::function<bool()> isReady, int intervalMilliseconds, std::function<void()> then) {
    while (true) {
        try {
            co_await AsyncWaitExtensions::WaitUntilWithTimeout(isReady, TimeSpan::FromSeconds(WaitSeconds),
                                                               intervalMilliseconds);
            break;
        } catch (const AsyncWaitExtensions::TimeoutError&) {
            // Giving up would leave the player behind the tutorial's locks.
            continue;
        }
    }
    then();
}

} // namespace

void MainMenuTutorialController::OnAwake() {
    TutorialManager::Instance()->mainMenuTutorialController = *this;
}

void MainMenuTutorialController::ShowPointingHand(const Node& target, Vec2 offset, DirectionPointing direction) {
    HideHand();
    SetPointingHandRotation(direction);
    followed = target;
    followOffset = offset;
    FollowTarget();
    pointingHand->SetActive(true);
}

void MainMenuTutorialController::ShowPointingHandOnParent(Node& parentTarget, Vec2 offset,
                                                          DirectionPointing direction) {
    HideHand();
    SetPointingHandRotation(direction);
    pointingHand->SetParent(parentTarget);
    pointingHand->SetAnchoredPosition(offset);
    pointingHand->SetActive(true);
}

void MainMenuTutorialController::HideHand() {
    ResetPointingHand();
    slidingHand->SetActive(false);
}

void MainMenuTutorialController::ResetPointingHand() {
    if (!pointingHand)
        pointingHand = pointingHandPrefab.Instantiate(tutorialCanvas->GetNode());
    pointingHand->SetActive(false);
    pointingHand->SetParent(tutorialCanvas->GetNode());
    followed = nullptr;
}

void MainMenuTutorialController::SetPointingHandRotation(DirectionPointing direction) const {
    pointingHand->SetRotation(QuarterTurn * static_cast<float>(direction));
}

void MainMenuTutorialController::FollowTarget() const {
    if (followed)
        pointingHand->SetPosition(followed->WorldRect().Centre() + followOffset);
}

RoutineHandle MainMenuTutorialController::WhenReady(std::function<bool()> isReady, int intervalMilliseconds,
                                                    std::function<void()> then) {
    return StartRoutine(WhenReadyRoutine(std::move(isReady), intervalMilliseconds, std::move(then)));
}

Ref<HeroScreenHeroItemView> MainMenuTutorialController::SirRalf() const {
    return heroScreenUI->GetHeroView(static_cast<int>(HeroID::sir_ralf));
}

} // namespace Kestrun::Tutorial
