#pragma once

#include "content/enums/RemoteEnums.h"
#include "core/ITutorialStatus.h"
#include "core/Manager.h"
#include "tutorial/framework/TutorialsCoordinator.h"
#include "tutorial/sets/TutorialSet.h"

#include <memory>
#include <optional>

namespace Kestrun {

class BattleEquipmentSelectionTutorial;
class SummaryTutorial;

namespace Tutorial {
class BattleTutorialController;
class LevelSelectionTutorial;
class MainMenuTutorialController;
class WorldSelectionTutorial;
} // namespace Tutorial

/// Registers the tutorials of the variant in use at start-up, answers the game's questions about them, and knows the
/// components through which their steps reach the screens.
class TutorialManager final : public Core::Manager<TutorialManager>, public ITutorialStatus {
public:
    /// For tests and tools: set before the game has loaded, it takes the place of the configured variant.
    static inline AppWide<std::optional<TutorialVariant>> VariantOverride;

    void Init() override;

    bool InProgress() const override { return coordinator.AnyTutorialInProgress(); }
    /// Stays false for the rest of the run in which the last tutorial is completed, if its set has repeating ones.
    bool Finished() const override { return coordinator.AllTutorialsCompleted(); }
    bool SpellsUnlocked() const override { return tutorialSet->SpellsUnlocked(); }

    /// Switches every tutorial off and goes to the menu.
    void Skip();

    Tutorial::TutorialsCoordinator& Coordinator() { return coordinator; }

    // Each of these components puts itself here, and reads as none while its scene is not shown.
    Ref<Tutorial::WorldSelectionTutorial> worldSelectionTutorial;
    Ref<Tutorial::LevelSelectionTutorial> levelSelectionTutorial;
    Ref<Tutorial::MainMenuTutorialController> mainMenuTutorialController;
    Ref<Tutorial::BattleTutorialController> battleTutorialController;
    Ref<BattleEquipmentSelectionTutorial> eqSelectionTutorial;
    Ref<SummaryTutorial> summaryTutorial;

private:
    std::unique_ptr<TutorialSet> GetTutorialSet();

    Tutorial::TutorialsCoordinator coordinator;
    std::unique_ptr<TutorialSet> tutorialSet;
};

} // namespace Kestrun
