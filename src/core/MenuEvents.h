#pragma once

#include "core/MenuScreenType.h"
#include "utility/Prelude.h"

namespace Content {
enum class HeroID;
}

namespace Kestrun {

/// How the rules ask the menu to show or hide its badges.
struct MenuEvents {
    /// The menu's controller puts itself here when it is created, so that the rules can tell whether the menu is up.
    static inline AppWide<Ref<Component>> MenuOwner;
    static bool IsMenuOpen() { return *MenuOwner != nullptr; }

    static inline AppEvent<MenuScreenType> OnMenuSetScreenButtonIndicator;
    static inline AppEvent<MenuScreenType> OnMenuDisableScreenButtonIndicator;
    /// A hero's cards changed; the flag tells whether some of them can be merged.
    static inline AppEvent<HeroID, bool> OnNewHeroCardChanged;

    static void TriggerOnMenuSetScreenButtonIndicator(MenuScreenType page) {
        OnMenuSetScreenButtonIndicator.Raise(page);
    }
    static void TriggerOnMenuDisableScreenButtonIndicator(MenuScreenType page) {
        OnMenuDisableScreenButtonIndicator.Raise(page);
    }
    static void TriggerOnNewHeroCardChanged(HeroID heroID, bool canUpgrade) {
        OnNewHeroCardChanged.Raise(heroID, canUpgrade);
    }
};

} // namespace Kestrun
