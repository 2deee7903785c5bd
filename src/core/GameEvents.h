#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Milestones of the menu and the battle, on which the tutorials hook. Listeners stay across scenes.
struct GameEvents {
    /// The menu has opened its first page, and the summary of the last battle if there is one.
    static inline AppEvent<> OnMenuControllerStartBegin;
    /// The level map was shown for the first time in this menu scene.
    static inline AppEvent<> LevelSelectionInit;
    static inline AppEvent<> OnEqSelectionOpened;
    /// The level and the hero are prepared; no enemy exists yet.
    static inline AppEvent<> OnGameplayReady;
    static inline AppEvent<> OnSummaryOpened;
};

} // namespace Kestrun
