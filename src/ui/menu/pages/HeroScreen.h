/*
 * Declares the menu page for heroes, which leaves the collection itself to a component that it
 * refers to.
 */
#pragma once

#include "ui/menu/MenuScreen.h"

namespace Kestrun {

class HeroScreenUI;

/// The menu's page for the heroes.
class HeroScreen final : public MenuScreenOf<HeroScreen> {
public:
    HeroScreen() : MenuScreenOf(MenuScreenType::HERO, &GameSoundsSO::menuHeroes) {}

    void OpenScreen() override;
    void CloseScreen() override;
    // Const, as these act on the referenced component and change nothing in the page.
    void OpenTavern() const;
    void CloseTavern() const;

    Ref<HeroScreenUI> heroScreenUI;
};

} // namespace Kestrun
