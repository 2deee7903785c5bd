// How the driver follows a tutorial.

#include "battle/GameplayController.h"
#include "battle_view/dialogues/DialogueWindow.h"
#include "core/ITutorialStatus.h"
#include "data/campaign/BattleManager.h"
#include "engine/widgets/controls/Control.h"
#include "playtest/battles/SensiblePlayer.h"
#include "playtest/driver/Driver.h"
#include "tutorial/TutorialConst.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/battle/BattleTutorialController.h"
#include "tutorial/sets/EasyTutorialSet.h"
#include "ui/widgets/TutorialHand.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <ranges>

namespace Playtest {

using namespace Kestrun;
using Tutorial::BattleTutorialController;

namespace {

constexpr const char* HintButton = "HintConfirm";
/// Long enough for a hint to fade, and for a page or the spell book to slide into place.
constexpr double SettleSeconds = 0.5;
// The pause between two looks of AwaitCue. A cue counts from 0 when first seen, so five more looks
// bring it to the 0.5 seconds it needs.
constexpr double LookSeconds = 0.1;

/// The tip of a hand that lies on a control which would react. A hand can stay where an earlier step left it, so of
/// two it is the one drawn in front.
std::optional<Vec2> PointedSpot(const Sight& sight) {
    // Only controls that can be used count, so a hand over a disabled one points at nothing.
    const std::vector<Control*> controls = sight.UsableControls();
    for (const Node* node : sight.VisibleNodes() | std::views::reverse) {
        const auto isUnderTip = [&](const Control* control) {
            return sight.VisibleRect(control->GetNode()).Contains(node->Position());
        };
        if (node->Get<TutorialHand>() && std::ranges::any_of(controls, isUnderTip))
            return node->Position();
    }
    return std::nullopt;
}

/// First the chest itself, and then the button that collects what came out of it.
Node* ChestControl(const Sight& sight) {
    Node* collect = sight.Find("ChestOpenWindow/Collect");
    return collect ? collect : sight.Find("ChestOpenWindow/OpenChest");
}

// A decided battle or any open window rules out a free move, even in the player's turn.
bool IsFreeMove() {
    return GameplayController::Instance() && IsPlayersMove() && !GameplayController::Instance()->HasResult() &&
           !WindowManager::Instance()->IsWindowActive();
}

} // namespace

// The order of the tests is a ranking, and the first that holds wins. A dialogue hides whatever
// lies behind it, and a free move is assumed only when nothing else asks for attention.
Driver::Cue Driver::CurrentCue() {
    using enum Driver::Cue;
    if (WindowManager::Instance()->IsActiveWindow<DialogueWindow>())
        return Dialogue;
    const Sight sight;
    if (sight.Find(HintButton))
        return Confirm;
    // While a slide is running, this returns in either case, so its hand is not taken for a tap.
    // Outside the player's turn the slide cannot be followed yet, which counts as no cue.
    if (const auto& battle = BattleTutorialController::Instance(); battle && battle->CurrentSlide())
        return IsPlayersMove() ? Drag : None;
    if (PointedSpot(sight))
        return Tap;
    if (ChestControl(sight))
        return Chest;
    return IsFreeMove() ? FreeMove : None;
}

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
        // The exchange stores the new cue and hands back the former one. The time grows only while
        // both agree, so a cue that flickers starts again from zero.
        seenFor = cue == std::exchange(seen, cue) ? seenFor + LookSeconds : 0.0;
        if (cue != Cue::None && seenFor >= SettleSeconds)
            return cue;
        // Any other cue has returned by now, so this is a long stretch of none. It takes longer
        // than a cue does, because the gap between two steps of a tutorial also looks like
        // nothing.
        if (seenFor >= QuietSeconds && !TutorialStatus().InProgress() && IsInMenu())
            return Cue::None;
        Wait(LookSeconds);
    }
    throw Failure("The tutorial asks for nothing that can be done:\n{}", Tree());
}

// Looks at the screen again instead of remembering what AwaitCue saw. It belongs in the same frame
// as the look that gave the cue: if the hand has gone since, `value()` throws.
void Driver::Follow(Cue cue) const {
    switch (cue) {
    case Cue::None: break;
    case Cue::Dialogue: SkipDialogue(); break;
    case Cue::Confirm: Tap(HintButton); break;
    case Cue::Chest: Tap(*Ref(ChestControl(Sight()))); break;
    case Cue::Tap: Tap(PointedSpot(Sight()).value()); break;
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
    // A bound for tutorials that keep showing cues without getting anywhere, which AwaitCue alone
    // would not notice.
    for (int followed = 0; followed < MostCues; ++followed) {
        const Cue cue = AwaitCue();
        // Asked exactly once per cue and before it is followed, so `done` may count its calls.
        // With `done` given, running out of cues before it holds is a failure.
        if (done ? done() : cue == Cue::None)
            return;
        if (cue == Cue::None)
            throw Failure("The tutorials have let the player go too early:\n{}", Tree());
        Follow(cue);
    }
    throw Failure("The tutorials go round in circles:\n{}", Tree());
}

void Driver::SetOutUnguided() const {
    WindowManager::Instance()->CloseAllWindows();
    // The summary is not always there, so it is left only when it is seen. The taps after it need
    // the menu's tabs.
    if (Sees("Summary"))
        TapWhenReady("Summary/Back");
    TapWhenReady("WorldTab");
    TapWhenReady("SelectWorld");
    // The number becomes part of the control's name: level 3 is tapped as "Level3".
    const int level = BattleManager::Instance()->GetHighestLevelUnlocked(TutorialConst::FirstWorldID);
    TapWhenReady(fmt::format("Level{}", level));
    TapWhenReady("LevelDetails/Battle");
}

bool Driver::IsALessonLeft() {
    TutorialManager& tutorials = *TutorialManager::Instance();
    // Completing this one tutorial is enough to end the lessons, even while the manager does not
    // yet call itself finished.
    return !tutorials.Finished() &&
           !tutorials.Coordinator().IsTutorialCompleted(EasyTutorialSet::EqAndStaminaTutorialID);
}

} // namespace Playtest
