#pragma once

#include "engine/app/SteppedApplication.h"
#include "playtest/battles/BattleReport.h"
#include "playtest/hands/TempFolder.h"

#include <filesystem>

namespace Playtest {

/// The game's managers and shipped content with no screen, and no save file unless it is given a data folder. One can
/// exist at a time.
class RulesOnlyGame {
public:
    /// A blank save owns nothing and is never written out, which makes it the faster of the two.
    enum class Save { Blank, New };

    /// What the tutorials switch off in the first levels.
    struct Restrictions {
        bool noSpells;
        bool noStamina;
    };

    /// With a data folder, a new save is written there as the game goes, for the real game to open later.
    explicit RulesOnlyGame(Save save, const std::filesystem::path& savedIn = {});

    /// Lets a `SensiblePlayer` fight the selected level. Throws a `Failure` if the battle gets stuck, logs an error or
    /// breaks an invariant.
    BattleReport PlaySelectedBattle(Restrictions restrictions = {});
    /// Energy and free chests come back meanwhile.
    void PassTime(Engine::TimeSpan time);

private:
    void Fight(BattleReport& report);
    void WaitForMoveOrResult();

    TempFolder dataFolder;
    Engine::SteppedApplication app;
};

} // namespace Playtest
