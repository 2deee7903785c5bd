/*
 * Plays the game by random touches until their number is reached or something throws. Each round
 * of Play acts once, perhaps waits, answers a request to quit and then inspects the game; the
 * inspection turns logged errors, debts and long standstills into a Failure. The choices draw from
 * one `whim`, so adding, removing or reordering a draw changes everything that a seed plays
 * afterwards. `place` is read before acting, so the notes and counts of a round belong to where it
 * began.
 */
#include "playtest/monkey/Monkey.h"

#include "battle/GameplayController.h"
#include "core/ITutorialStatus.h"
#include "data/campaign/BattleManager.h"
#include "engine/input/Input.h"
#include "engine/render/Stage.h"
#include "platform/local/LocalAdNetwork.h"
#include "platform/local/LocalConnectivityBridge.h"
#include "platform/local/LocalSavedGames.h"
#include "platform/local/LocalStore.h"
#include "playtest/battles/Move.h"
#include "playtest/monkey/Inspection.h"
#include "ui/windows/WindowManager.h"

#include <fmt/ranges.h>

#include <algorithm>

namespace Playtest {

using namespace Kestrun;

namespace {

constexpr std::size_t TrailLength = 25;
constexpr int DeadEndTouches = 600;
/// A restart would hide a dead end, so there is none once the game has stood still for so many touches.
constexpr int SuspiciousTouches = 30;
constexpr double DeadEndSeconds = 60.0;
constexpr double Minute = 60.0;
constexpr double Hour = 60.0 * Minute;
constexpr double Day = 24.0 * Hour;

Driver::Settings SettingsFor(std::uint64_t seed, const Origin& origin, Whim& whim) {
    return {.seed = seed, .size = whim.OneOf<Pixels>({{540, 960}, {540, 1170}}), .tutorials = origin.tutorials};
}

/// How much more than others an eager monkey likes a control.
float Attraction(const Touchable& touchable, std::string_view place) {
    const auto isAnyOf = [&](std::initializer_list<const char*> names) {
        // The slash makes a name match the whole last part of a kind: "/Die" fits "Table/Die" but
        // not "Table/BigDie".
        return std::ranges::any_of(names, [&](const char* name) { return touchable.kind.ends_with(name); });
    };
    // Away from the world page the ways back to it and through windows are favoured. Beside ten
    // controls of weight 1, one of weight 40 is chosen 40 times in 50.
    if (place != "WorldPage")
        return isAnyOf({"/WorldTab", "/Close", "/Skip", "/Resume", "/Confirm", "/Collect"}) ? 40.f : 1.f;
    if (isAnyOf({"/Battle", "/StartBattle"}))
        return 200.f;
    return isAnyOf({"/SelectWorld", "/Level", "/Hero", "/Die"}) ? 20.f : 1.f;
}

void SetServicesWorking(bool working) {
    using namespace Platform;
    const auto behaviour = working ? AnswerQueue::Behaviour::Work : AnswerQueue::Behaviour::Fail;
    // A cast to a reference throws std::bad_cast if a service is not the local one, so a wrong
    // setup cannot go unnoticed.
    dynamic_cast<LocalConnectivityBridge&>(Service<IConnectivityBridge>()).SetConnected(working);
    dynamic_cast<LocalAdNetwork&>(Service<IAdNetwork>()).answers.SetBehaviour(behaviour);
    dynamic_cast<LocalSavedGames&>(Service<ISavedGames>()).answers.SetBehaviour(behaviour);
    dynamic_cast<LocalStore&>(Service<IStore>()).answers.SetBehaviour(behaviour);
}

} // namespace

// Members are built in the order of their declaration in the class. `firstError` exists before
// `log` starts to call Hear, and `whim` and `origin` come before `game`, whose settings need both.
Monkey::Monkey(std::uint64_t seed, Findings& findings)
    : findings(findings),
      log([this](Severity severity, std::string_view line) { Hear(severity, line); }),
      whim(seed),
      origin(OriginOf(seed)),
      game(SettingsFor(seed, origin, whim)) {}

void Monkey::Play(int touches) {
    SetOut(game, origin, whim);
    for (int made = 0; made < touches; ++made) {
        // A new mood is drawn about once in 50 rounds. Repeating a mood in the list makes it
        // likelier: Frantic has one entry in five.
        if (whim.Chance(0.02f))
            mood = whim.OneOf({Mood::Curious, Mood::Curious, Mood::Eager, Mood::Eager, Mood::Frantic});
        place = CurrentPlace();
        Act();
        if (mood != Mood::Frantic && whim.Chance(0.7f))
            Paws::Wait(whim.OneOf({0.1, 0.33, 0.33, 0.66}));
        if (Hands::App().QuitRequested())
            Restart(Minute);
        Inspect();
        // Counted after the inspection, so a touch that leads to a Failure is not in the totals.
        ++findings.touches;
        ++findings.places[place];
    }
}

std::string Monkey::Evidence() const {
    return fmt::format("Last came:\n  {}\nOn the screen:\n{}", fmt::join(trail, "\n  "), game.Tree());
}

// Warnings that differ only in their digits are kept once. Of the errors only the first is kept,
// and it is thrown later by Inspect, not from within the code that logged it.
void Monkey::Hear(Severity severity, std::string_view line) {
    if (severity == Severity::Info)
        log.PassOn(severity, line);
    else if (severity == Severity::Warning)
        findings.warnings.insert(WithoutDigits(std::string(line)));
    else if (firstError.empty())
        firstError = line;
}

void Monkey::Note(std::string deed) {
    trail.push_back(fmt::format("{:.2f} {}: {}", Time::UnscaledNow(), place, std::move(deed)));
    // Logged as Info, which Hear merely passes on, so the monkey's own notes never become
    // findings.
    Log::Info("Monkey at {}", trail.back());
    if (trail.size() > TrailLength)
        trail.pop_front();
}

// At the end `learning` gets its new value while the old one is compared: only a change from
// unfinished to finished tutorials is counted. During "Loading" the old value is kept.
void Monkey::Inspect() {
    constexpr float CoarsePixelsPerUnit = 0.05f;
    // At this scale 1000 units become 50 pixels, which keeps drawing cheap. It comes before the
    // check of `firstError`, so that an error logged by drawing is thrown in the same round.
    if (whim.Chance(0.01f))
        Stage::Draw(CoarsePixelsPerUnit);
    if (!firstError.empty())
        throw Failure("An error was logged: {}", firstError);
    InspectBalances();
    if (whim.Chance(0.15f))
        InspectTexts(findings);
    WatchForDeadEnd();
    WatchBattles();
    // The tutorials start again if the monkey erases its save.
    if (CurrentPlace() != "Loading" && std::exchange(learning, !TutorialStatus().Finished()) && !learning)
        ++findings.tutorialsFinished;
}

void Monkey::WatchForDeadEnd() {
    // In a battle the windows always open, so only a new turn shows that it goes on.
    std::string now = GameplayController::Instance() ? situation : CurrentPlace();
    // While others move in a battle, `now` equals the old situation and the count goes on. On the
    // player's move it holds the turn number, so the count starts afresh with each new turn.
    if (IsPlayersMove())
        now = fmt::format("turn {} of a battle", GameplayController::Statistics().battleTurnsCounter);
    touchesInSituation = now == situation ? touchesInSituation + 1 : 0;
    situation = std::move(now);
    if (touchesInSituation > DeadEndTouches)
        throw Failure("{} touches found no way on from {}", DeadEndTouches, situation);
}

void Monkey::Restart(double secondsAway) {
    Note(fmt::format("restart after {:g} s", secondsAway));
    game.Restart(secondsAway);
    // Lets WatchBattles add its listener again after the restart.
    watchingBattles = false;
    ++findings.restarts;
}

void Monkey::WatchBattles() {
    // The exchange runs only if there is a manager, so the flag is set just when the listener is
    // added, and a second one is not added.
    if (!BattleManager::HasInstance() || std::exchange(watchingBattles, true))
        return;
    BattleManager& battles = *BattleManager::Instance();
    battles.GameFinished.AddListener([&battles, &found = findings](GameResult result) {
        ++(result == GameResult::Win ? found.victories : found.defeats);
        found.levels.insert(fmt::format("{}-{}", battles.SelectedWorldID(), battles.SelectedLevelID()));
    });
}

void Monkey::Act() {
    if (TryInterruption() || TryFollowTutorial())
        return;
    if (Input::TextReceiver() && whim.Chance(0.7f)) {
        Note("type");
        paws.Type();
    } else if (whim.Chance(mood == Mood::Frantic ? 0.3f : 0.03f)) {
        TouchAnywhere();
    } else if (whim.Chance(ChanceOfBack())) {
        Note("back");
        paws.Send(Key::Back);
    } else if (IsFighting()) {
        Fight();
    } else if (mood == Mood::Curious && whim.Chance(place == "ShopPage" ? 0.35f : 0.05f)) {
        Note("swipe");
        paws.Swipe();
    } else {
        TouchSomething();
    }
}

float Monkey::ChanceOfBack() const {
    const bool inWindow = WindowManager::HasInstance() && WindowManager::Instance()->IsWindowActive();
    // An eager monkey mostly leaves windows quickly, but in a confirmation it seldom goes back,
    // which gives the weight of "/Confirm" in Attraction time to work.
    if (inWindow)
        return mood == Mood::Eager && place != "ConfirmationWindow" ? 0.4f : 0.08f;
    return mood == Mood::Frantic ? 0.05f : 0.01f;
}

bool Monkey::TryInterruption() {
    if (!whim.Chance(0.008f))
        return false;
    const double seconds = whim.OneOf({1.0, 5 * Minute, Hour, 7 * Hour, Day, 3 * Day, 40 * Day});
    // Of the interruptions 40% are restarts, 48% absences and 12% changes of the services. After
    // 30 touches without progress restarts drop out, and the shares become 80% and 20%.
    if (touchesInSituation < SuspiciousTouches && whim.Chance(0.4f)) {
        Restart(seconds);
    } else if (whim.Chance(0.8f)) {
        Note(fmt::format("leave for {:g} s", seconds));
        // Focus goes before the pause and returns after it, and the clock advances in between, so
        // the game finds the whole absence on resuming. The step then lets it react before the
        // round is inspected.
        Hands::App().OnFocus.Raise(false);
        Hands::App().OnPause.Raise(true);
        Hands::App().GetClock()->Advance(seconds);
        Hands::App().OnPause.Raise(false);
        Hands::App().OnFocus.Raise(true);
        Hands::App().Step();
    } else {
        const bool working = whim.Chance(0.6f);
        Note(working ? "go online" : "go offline");
        SetServicesWorking(working);
    }
    return true;
}

bool Monkey::TryFollowTutorial() {
    if (!learning || place == "Loading" || !whim.Chance(mood == Mood::Eager ? 0.8f : 0.2f))
        return false;
    using enum Driver::Cue;
    const Driver::Cue cue = Driver::CurrentCue();
    // For other cues Act goes on to choose something else in the same round.
    if (cue != Confirm && cue != Tap && cue != Drag && cue != Chest)
        return false;
    Note("follow the tutorial");
    game.Follow(cue);
    return true;
}

void Monkey::TouchSomething() {
    std::vector<Touchable> touchables = Touchables();
    // Waits step by step for something to touch and gives up after more than 60 s of waiting.
    for (double waited = 0.0; touchables.empty(); waited += Time::LongestStep) {
        // Some screens go on at a touch anywhere, or at the back key.
        if (waited > 0.0 && whim.Chance(0.1f))
            return TouchAnywhere();
        if (waited > DeadEndSeconds)
            throw Failure("There is nothing to touch");
        Paws::Wait(Time::LongestStep);
        touchables = Touchables();
    }
    Touch(Choose(touchables));
}

// Needs at least one touchable, and returns a reference into the caller's vector, which must
// outlive its use.
const Touchable& Monkey::Choose(const std::vector<Touchable>& touchables) {
    std::map<std::string_view, int> ofKind;
    for (const Touchable& touchable : touchables)
        ++ofKind[touchable.kind];

    std::vector<float> limits;
    float total = 0.f;
    for (const Touchable& touchable : touchables) {
        // Dividing by the root keeps crowds from drowning out single controls: four of a kind
        // weigh 0.5 each and 2 together, against 1 for a control that is alone of its kind.
        float weight = 1.f / std::sqrt(static_cast<float>(ofKind[touchable.kind]));
        if (mood == Mood::Curious)
            weight /= 1.f + static_cast<float>(timesTouched[place + touchable.kind]);
        else if (mood == Mood::Eager)
            weight *= Attraction(touchable, place);
        limits.push_back(total += weight);
    }
    // `limits` holds running sums. Weights of 1, 0.5 and 0.5 give 1, 1.5 and 2, and a draw of 1.2
    // finds 1.5, the second control.
    return touchables.at(static_cast<std::size_t>(std::ranges::lower_bound(limits, whim.UpTo(total)) - limits.begin()));
}

void Monkey::Touch(const Touchable& touchable) {
    // Choose looks up the same key, place and kind together, so both must build it alike.
    ++timesTouched[place + touchable.kind];
    findings.controls.insert(place + touchable.kind);
    const Vec2 point = whim.Chance(0.2f) ? whim.PointIn(touchable.rect) : touchable.point;
    const auto note = [&](std::string_view verb) {
        Note(fmt::format("{} {} at {:.0f},{:.0f}", verb, touchable.kind, point.x, point.y));
    };

    if (whim.Chance(touchable.drags ? 0.75f : 0.08f)) {
        note("drag");
        // DropPoint uses the running battle without checking for one, so it may be called only
        // while IsFighting holds.
        paws.Drag(point, IsFighting() ? DropPoint() : paws.Anywhere());
    } else if (whim.Chance(0.06f)) {
        note("hold");
        paws.Hold(point);
    } else {
        note("tap");
        paws.Tap(point);
        // Further taps come at once on the same point and still count as one touch in the
        // findings.
        while (whim.Chance(0.1f)) {
            note("tap again");
            paws.Tap(point);
        }
    }
}

void Monkey::TouchAnywhere() {
    const Vec2 point = paws.Anywhere();
    Note(fmt::format("touch {:.0f},{:.0f}", point.x, point.y));
    switch (whim.Between(0, 5)) {
    case 0: return paws.Drag(point, paws.Anywhere());
    case 1: return paws.Hold(point);
    case 2: return paws.Send(WheelInput{point, {0.f, static_cast<float>(whim.Between(-10, 10))}});
    default: return paws.Tap(point);
    }
}

} // namespace Playtest
