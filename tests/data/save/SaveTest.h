#pragma once

#include "data/save/GameData.h"
#include "engine/app/SteppedApplication.h"
#include "engine/storage/Preferences.h"
#include "support/engine/TempFolder.h"

#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <string_view>

namespace Kestrun {

/// Starts and restarts the save system on a real data folder. Its tests pin stored texts, so it has content of its own:
/// two worlds (levels 10 and 11; level 20), two heroes of 30 tiers, and dice 1 and 103, whose tiers 1 to 3 cost 10, 20
/// and 30 shards and bring sides I and II each.
class SaveTest : public testing::Test {
protected:
    static constexpr int HighestHeroTier = 30;

    /// Ends the run, if there is one, and starts the next up to just before the save is loaded.
    void Boot();
    void Restart();

    /// Leaves a document on the disk as an earlier release would have: without any other key.
    void StoreDocument(std::string text);
    /// What the next start would find, once this run's store has finished writing.
    Preferences OnDisk() const {
        if (app)
            Service<Preferences>().WaitUntilWritten();
        return Preferences(folder.Path());
    }

    static std::string DocumentWith(std::string_view fields);
    static CurrencyData& Soft() { return *GameData::AccountData().GetCurrencyData(CurrencyType::Soft); }

    TempFolder folder;
    std::optional<SteppedApplication> app;
    /// How often the document has reached the disk in this run.
    int writes = 0;
};

} // namespace Kestrun
