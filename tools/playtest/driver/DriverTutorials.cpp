// How the driver follows a tutorial.

#include "battle/GameplayController.h"
#include "battle_view/dialogues/DialogueWindow.h"
#include "core/ITutorialStatus.h"
#include "engine/widgets/controls/Control.h"
#include "engine/widgets/graphics/Image.h"
#include "playtest/battles/SensiblePlayer.h"
#include "playtest/driver/Driver.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>

namespace Playtest {

using namespace Kestrun;
using Tutorial::BattleTutorialController;

namespace {

constexpr const char* HintButton = "HintConfirm";
constexpr const char* ClosedChest = "ChestOpenWindow";
/// Long enough for a hint to fade, and for a page or the spell book to slide into place.
constexpr double SettleSeconds = 0.5;
constexpr double LookSeconds = 0.1;

/// The control that the picture of a hand points at: under the tip of its finger, or a little way ahead of that.
Control* ControlPointedAt(const Node& hand, const Sight& sight) {
    constexpr Vec2 TipInPicture(0.42f, 0.97f);
    constexpr int Reach = 120;
    constexpr int Stride = 10;
    const Rect picture = hand.LocalRect();
    const Vec2 tip = hand.LocalToWorld().Point(picture.min + picture.Size() * TipInPicture);
    const Vec2 direction = glm::normalize(hand.LocalToWorld().yAxis);

    const std::vector<Control*> controls = sight.UsableControls();
    for (int distance = 0; distance <= Reach; distance += Stride) {
        const Vec2 point = tip + direction * static_cast<float>(distance);
        const auto found = std::find_if(controls.rbegin(), controls.rend(), [&](const Control* control) {
            return sight.VisibleRect(control->GetNode()).Contains(point);
        });
        if (found != controls.rend())
            return *found;
    }
    return nullptr;
}

Control* PointedControl(const Sight& sight) {
    for (const Node* node : sight.VisibleNodes()) {
        const auto* image = node->Get<Image>();
        if (!image || image->GetSprite() != Sprite("tutorial/hand"))
            continue;
        if (Control* control = ControlPointedAt(*node, sight))
            return control;
    }
    return nullptr;
}

bool IsFreeMove() {
    return GameplayController::Instance() && IsPlayersMove() && !GameplayController::Instance()->HasResult() &&
           !WindowManager::Instance()->IsWindowActive();
}

Driver::Cue CurrentCue() {
    using enum Driver::Cue;
    if (WindowManager::Instance()->IsActiveWindow<DialogueWindow>())
        return Dialogue;
    const Sight sight;
    if (sight.Find(HintButton))
        return Confirm;
    if (const auto& battle = BattleTutorialController::Instance(); battle && battle->CurrentSlide())
        return IsPlayersMove() ? Drag : None;
    if (PointedControl(sight))
        return Tap;
    if (TutorialStatus().InProgress() && sight.Find(ClosedChest))
        return Chest;
    return IsFreeMove() ? FreeMove : None;
}

} // namespace

void Driver::RestartWithTutorials(TutorialVariant variant) {
    settings.tutorials = variant;
    Restart();
}

Driver::Cue Driver::AwaitCue() const {
    constexpr double QuietSeconds = 3.0;
    Cue seen = Cue::None;
    double seenFor = 0.0;
    for (double waited = 0.0; waited < DefaultPatience; waited += LookSeconds) {
        const Cue cue = CurrentCue();
        seenFor = cue == std::exchange(seen, cue) ? seenFor + LookSeconds : 0.0;
        if (cue != Cue::None && seenFor >= SettleSeconds)
            return cue;
        if (seenFor >= QuietSeconds && !TutorialStatus().InProgress() && IsInMenu())
            return Cue::None;
        Wait(LookSeconds);
    }
    throw Failure("The tutorial asks for nothing that can be done:\n{}", Tree());
}

void Driver::Follow(Cue cue) const {
    switch (cue) {
    case Cue::None: break;
    case Cue::Dialogue: SkipDialogue(); break;
    case Cue::Confirm: Tap(HintButton); break;
    case Cue::Chest: Tap(ClosedChest); break;
    case Cue::Tap: Tap(Ref(PointedControl(Sight()))->GetNode()); break;
    case Cue::Drag: {
        const auto slide = BattleTutorialController::Instance()->CurrentSlide().value();
        Drag(slide.from, slide.to);
        break;
    }
    case Cue::FreeMove: MakeMove(SensiblePlayer::ChooseMoveWithoutSpells()); break;
    }
}

void Driver::FollowTutorials(const std::function<bool()>& done) const {
    constexpr int MostCues = 500;
    for (int followed = 0; followed < MostCues; ++followed) {
        const Cue cue = AwaitCue();
        if (done ? done() : cue == Cue::None)
            return;
        if (cue == Cue::None)
            throw Failure("The tutorials have let the player go too early:\n{}", Tree());
        Follow(cue);
    }
    throw Failure("The tutorials go round in circles:\n{}", Tree());
}

} // namespace Playtest
