#pragma once

#include "tutorial/framework/Tutorial.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrun::Tutorial {

/// Keeps the tutorials of a run: decides whether one may start, knows which are running, and records the completed
/// ones in the save. Nothing keeps two from running at once.
class TutorialsCoordinator {
public:
    static constexpr std::string_view TutorialIDPrefsPrefix = "v1.6_tutorial_step";
    /// The preference that switches every tutorial off when it is 1. The game only reads it.
    static constexpr std::string_view SkipTutorialKey = "skip_tutorial";

    struct TutorialDefinition {
        std::string tutorialID;
        std::unique_ptr<Tutorial> tutorial;
        std::function<bool()> startConditionsMet;
        /// It starts every time its conditions hold, and is never recorded as completed.
        bool doNotEndDuringTutorial = false;
    };

    TutorialsCoordinator() = default;
    TutorialsCoordinator(const TutorialsCoordinator&) = delete;
    TutorialsCoordinator& operator=(const TutorialsCoordinator&) = delete;

    /// The preference in which earlier versions marked a tutorial as completed.
    static std::string GetPrefsID(std::string_view tutorialID);

    void SetTutorials(std::vector<TutorialDefinition> definitions);
    void AddTutorial(TutorialDefinition definition);
    /// Throws for a tutorial that was not added.
    const TutorialDefinition& DataOf(const Tutorial& tutorial) const;

    /// Whether it was completed before is for its own conditions to ask.
    bool ShouldStart(const Tutorial& tutorial) const;

    bool IsTutorialCompleted(std::string_view tutorialID) const;
    bool IsAnyOfSequencesCompleted(const std::vector<std::string>& ids) const;
    bool AreAllOfSequencesCompleted(const std::vector<std::string>& ids) const;
    bool AllTutorialsCompleted() const;
    bool AnyTutorialInProgress() const;
    /// Saves.
    void MarkTutorialAsCompleted(std::string_view tutorialID);

    bool SkipTutorial() const;
    /// The next save stores it.
    void SetSkipTutorial(bool skip);
    /// No tutorial starts any more and none counts as running, but a sequence that is under way goes on.
    void DisableTutorial();

    /// Raised with `AnyTutorialInProgress()` whenever a tutorial starts or completes, and by `DisableTutorial`.
    Event<bool> OnTutorialInProgressChanged;

private:
    void HandleStarted(const Tutorial& tutorial);
    void HandleCompleted(const Tutorial& tutorial);

    std::vector<TutorialDefinition> tutorials;
    std::vector<const Tutorial*> activeTutorials;
};

} // namespace Kestrun::Tutorial
