#pragma once

#include "playtest/battles/Outing.h"
#include "playtest/campaign/Errand.h"

#include <functional>
#include <string>

namespace Kestrun {
class Window;
}

namespace Playtest {

class Driver;

/// Finds its way through the menu by touch alone, and closes whatever pops up on the way. It reads the save only to
/// know where things are. Each action starts from any page or from a summary.
class MenuPlayer {
public:
    /// `look` is called before each tap, with the screen at rest.
    explicit MenuPlayer(const Driver& game, std::function<void()> look = {}) : game(game), look(std::move(look)) {}

    /// Waits out the loading screen, answering the age gate as an adult if it comes.
    void Enter() const;
    void DismissPopups() const;
    /// Goes to the level and taps its battle button. That leads to the equipment, unless a tutorial skips it.
    void ChooseLevel(const Level& level) const;
    /// Chooses the level, the hero and the dice, and returns when the battle's scene has been built.
    void SetOut(const Outing& outing) const;
    /// Stays until the rewards have been counted.
    void ReadSummary() const;
    void Run(const Errand& errand) const;

private:
    void Do(const OpenChest& errand) const;
    void Do(const MergeCards& errand) const;
    void Do(const BuyHeroTier& errand) const;
    void Do(const ForgeDie& errand) const;
    void Do(const BuySide& errand) const;
    void Do(const BuyRareSpell& errand) const;

    void OpenPage(const std::string& tab) const;
    void OpenMap(const Level& level) const;
    void OpenHero(Content::HeroID hero) const;
    void TapInDieWindow(int dieID, const std::string& name) const;

    /// Closes the windows in the way, and scrolls to the node. A name in a window must begin with that window's.
    void Reach(const std::string& name) const;
    void Tap(const std::string& name) const;
    void Dismiss(const Kestrun::Window& window) const;
    void Look() const;

    const Driver& game;
    std::function<void()> look;
};

} // namespace Playtest
