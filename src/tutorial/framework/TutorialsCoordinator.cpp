/*
 * Each added tutorial is hooked to two handlers that keep the list of running ones and raise the
 * progress event after every change. Completion is read from two places, the save and the old
 * preferences, but written only to the save. The skip switch, which also has both sources,
 * overrides the answers about starting, progress and completion of the whole set, but not those
 * about single tutorials.
 */
#include "tutorial/framework/TutorialsCoordinator.h"

#include "data/save/GameData.h"
#include "engine/storage/Preferences.h"

#include <algorithm>
#include <stdexcept>

namespace Kestrun::Tutorial {
namespace {

// Only the value 1 counts as set.
bool IsPreferenceSet(std::string_view key) {
    return Service<Preferences>().GetInt(key) == 1;
}

} // namespace

std::string TutorialsCoordinator::GetPrefsID(std::string_view tutorialID) {
    return fmt::format("{}_{}", TutorialIDPrefsPrefix, tutorialID);
}

void TutorialsCoordinator::SetTutorials(std::vector<TutorialDefinition> definitions) {
    for (TutorialDefinition& definition : definitions)
        AddTutorial(std::move(definition));
}

void TutorialsCoordinator::AddTutorial(TutorialDefinition definition) {
    // Refers to the object that the `unique_ptr` owns, not to the definition. It therefore stays
    // valid for the listeners and for `activeTutorials` when the definition is moved and when the
    // vector grows.
    Tutorial& tutorial = *definition.tutorial;
    tutorial.OnStarted.AddListener([this, &tutorial] { HandleStarted(tutorial); });
    tutorial.OnCompleted.AddListener([this, &tutorial] { HandleCompleted(tutorial); });
    tutorials.push_back(std::move(definition));
}

const TutorialsCoordinator::TutorialDefinition& TutorialsCoordinator::DataOf(const Tutorial& tutorial) const {
    // Matched by address, so only the very object that was added is found.
    const auto entry = std::ranges::find(tutorials, &tutorial, [](const auto& data) { return data.tutorial.get(); });
    if (entry == tutorials.end())
        throw std::invalid_argument("The tutorial is not registered.");
    return *entry;
}

bool TutorialsCoordinator::ShouldStart(const Tutorial& tutorial) const {
    // The lookup comes first, so an unregistered tutorial throws even while tutorials are skipped.
    return DataOf(tutorial).startConditionsMet() && !SkipTutorial();
}

bool TutorialsCoordinator::IsTutorialCompleted(std::string_view tutorialID) const {
    const auto& finished = GameData::TutorialData().FinishedTutorials();
    return IsPreferenceSet(GetPrefsID(tutorialID)) || std::ranges::find(finished, tutorialID) != finished.end();
}

bool TutorialsCoordinator::IsAnyOfSequencesCompleted(const std::vector<std::string>& ids) const {
    // An empty list gives false here, but true in `AreAllOfSequencesCompleted`.
    return std::ranges::any_of(ids, [this](const std::string& id) { return IsTutorialCompleted(id); });
}

bool TutorialsCoordinator::AreAllOfSequencesCompleted(const std::vector<std::string>& ids) const {
    return std::ranges::all_of(ids, [this](const std::string& id) { return IsTutorialCompleted(id); });
}

bool TutorialsCoordinator::AllTutorialsCompleted() const {
    return SkipTutorial() ||
           std::ranges::all_of(tutorials, [this](const auto& data) { return IsTutorialCompleted(data.tutorialID); });
}

bool TutorialsCoordinator::AnyTutorialInProgress() const {
    return !activeTutorials.empty() && !SkipTutorial();
}

void TutorialsCoordinator::MarkTutorialAsCompleted(std::string_view tutorialID) {
    GameData::TutorialData().MarkTutorialFinished(std::string(tutorialID));
}

bool TutorialsCoordinator::SkipTutorial() const {
    return GameData::TutorialData().SkipTutorial() || IsPreferenceSet(SkipTutorialKey);
}

void TutorialsCoordinator::SetSkipTutorial(bool skip) {
    GameData::TutorialData().SetSkipTutorial(skip);
}

void TutorialsCoordinator::DisableTutorial() {
    SetSkipTutorial(true);
    // The list must be empty and the skip flag set before the event is raised, so that its
    // listeners get false and see the same when they ask again.
    activeTutorials.clear();
    OnTutorialInProgressChanged.Raise(AnyTutorialInProgress());
}

void TutorialsCoordinator::HandleStarted(const Tutorial& tutorial) {
    activeTutorials.push_back(&tutorial);
    OnTutorialInProgressChanged.Raise(AnyTutorialInProgress());
}

void TutorialsCoordinator::HandleCompleted(const Tutorial& tutorial) {
    // The entry may be gone already: `DisableTutorial` empties the list while a sequence goes on.
    // Such a tutorial is still recorded below when it completes.
    if (const auto entry = std::ranges::find(activeTutorials, &tutorial); entry != activeTutorials.end())
        activeTutorials.erase(entry);
    if (const TutorialDefinition& data = DataOf(tutorial); !data.doNotEndDuringTutorial)
        MarkTutorialAsCompleted(data.tutorialID);
    // Raised last, so that a listener that asks finds the tutorial out of the running list and its
    // completion recorded.
    OnTutorialInProgressChanged.Raise(AnyTutorialInProgress());
}

} // namespace Kestrun::Tutorial
