#pragma once

#include "tutorial/framework/Hints.h"
#include "tutorial/framework/TutorialStep.h"

#include <functional>
#include <string>

// The steps that leave the player exactly one move, show it with a hand, and complete when it has been made.

namespace Kestrun::Tutorial {

/// Any use of the die completes it: the hand only shows the way to one target. Without a text it closes the topmost
/// window, if there is one.
class UseDieStep final : public TutorialStep {
public:
    using TargetGetter = std::function<Node&()>;

    UseDieStep(int dieID, TargetGetter targetGetter, std::string textID, HintOptions hint)
        : dieID(dieID), targetGetter(std::move(targetGetter)), textID(std::move(textID)), hint(std::move(hint)) {}
    void Start() override;

private:
    void OnComplete() override;

    int dieID;
    TargetGetter targetGetter;
    std::string textID;
    HintOptions hint;
    bool rerollsWereEnabled = false;
    bool sacrificingWasEnabled = false;
};

/// The die lands on the side given. Rerolls stay on afterwards, and the other dice blocked.
class RerollStep final : public TutorialStep {
public:
    RerollStep(int dieID, int rolledSide, std::string textID)
        : dieID(dieID), rolledSide(rolledSide), textID(std::move(textID)) {}
    void Start() override;

private:
    void OnComplete() override;

    int dieID;
    int rolledSide;
    std::string textID;
    Subscription rerollStarted;
};

/// Asks for the first die that is not yet spent. Sacrifices and rerolls are on afterwards, and the hint is still open.
class SacrificeDieStep final : public TutorialStep {
public:
    explicit SacrificeDieStep(std::string textID) : textID(std::move(textID)) {}
    void Start() override;

private:
    void OnComplete() override;

    std::string textID;
};

class EndTurnStep final : public TutorialStep {
    void Start() override;
    void OnComplete() override;
};

class OpenSpellBookStep final : public TutorialStep {
    void Start() override;
};

/// Follows the opening of the book at once, and asks for Shatter. That is the book's only spell for the rest of the
/// battle, and the player is given a charge if there is none.
class UseSpellStep final : public TutorialStep {
    void Start() override;
    void OnComplete() override;
};

/// Asks the player to hold an enemy's die until its description shows.
class ShowWallDescriptionStep final : public TutorialStep {
    void Start() override;
    void OnComplete() override;
};

} // namespace Kestrun::Tutorial
