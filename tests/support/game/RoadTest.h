/*
 * Prepares a player for the world page and gives short access to the battle, page and die objects
 * behind it. The base class has already reached the menu when this constructor runs, so the
 * managers it calls are there.
 */
#pragma once

#include "data/campaign/BattleManager.h"
#include "data/dice/Die.h"
#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "data/records/LevelData.h"
#include "screens/world/WorldScreen.h"
#include "support/game/InMenuTest.h"

#include <initializer_list>

/// The world page of a player who owns the first hero and has energy to spend.
class RoadTest : public InMenuTest {
protected:
    RoadTest() {
        Kestrun::HeroManager::Instance()->UnlockHero(Content::HeroID::sir_ralf);
        Kestrun::EnergyManager::Instance()->Produce();
    }

    static Kestrun::BattleManager& Battles() { return *Kestrun::BattleManager::Instance(); }
    static Kestrun::WorldScreen& Page() { return *Kestrun::WorldScreen::Instance(); }
    static Kestrun::Die& DieOf(int dieID) { return *Kestrun::DieManager::Instance()->GetDie(dieID); }

    /// Of the first world, without their rewards.
    static void WinLevels(int count) {
        // Worlds count from 0 but levels from 1. `WinLevels(2)` completes levels 1 and 2 in that
        // order, unlocking onward after each.
        for (int level = 1; level <= count; ++level) {
            Battles().GetLevelData(0, level)->Complete();
            Battles().UnlockNextLevel(0, level);
        }
    }

    void TapInTurn(std::initializer_list<const char*> names) const {
        // Waits for each control before tapping it, so a later name may belong to a view that an
        // earlier tap opens.
        for (const char* name : names)
            game.TapWhenReady(name);
    }
};
