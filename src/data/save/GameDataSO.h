#pragma once

#include "data/records/AccountData.h"
#include "data/records/BattleData.h"
#include "data/records/DieData.h"
#include "data/records/HeroData.h"
#include "data/records/SettingsData.h"
#include "data/records/TutorialData.h"

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace Kestrun {

/// The save document: all of the player's progress, stored as one JSON text. The names, order and numbers that its
/// records describe are the stored format, which old saves and cloud saves rely on.
struct GameDataSO {
    static constexpr std::string_view Version_2_0_0 = "v2.0.0";
    static constexpr std::string_view Version_2_0_1 = "v2.0.1";

    AccountData accountData;
    BattleData battleData;
    std::deque<HeroData> heroesData;
    std::deque<DieData> diceData;
    SettingsData settingsData;
    TutorialData tutorialData;
    /// Empty in saves from before there were stamps.
    std::string dataVersion;

    /// None, with a warning, unless the text is a well-typed JSON object that holds an account and battle progress.
    /// Whatever else it leaves out takes its starting state; unknown keys are ignored.
    static std::optional<GameDataSO> Parse(std::string_view text);
    /// With room made at once for a text of about `expectedBytes`.
    std::string Serialize(std::size_t expectedBytes = 0) const;

    void InitVersion() { dataVersion = Version_2_0_1; }
    /// Brings a document that has just been read in line with the content and the present version.
    void ValidateData();
    /// Migrates a document of an earlier version.
    void CheckVersion();

    void Describe(Archive& archive);
};

} // namespace Kestrun
