/*
 * Gives tests of the dice page a die at a chosen tier or with chosen faces, and the taps that lead
 * to its window. Progress goes through the die's own shard and unlock calls, while new faces are
 * written into the content table and the die is then initialised again.
 */
#pragma once

#include "data/dice/DieManager.h"
#include "support/game/InMenuTest.h"

namespace Kestrun {

/// The menu, with ways to give a die some progress.
class DiceTest : public InMenuTest {
protected:
    static Die& DieOf(int dieID) { return *DieManager::Instance()->GetDie(dieID); }

    // Pays exactly the missing shards for each step. A die already at the tier or above it is
    // returned unchanged.
    static Die& Forged(int dieID, int tier) {
        Die& die = DieOf(dieID);
        while (die.Tier() < tier) {
            die.CreditShards(die.NextTierMissingShards());
            die.UnlockNextTier();
        }
        return die;
    }

    /// Replaces the faces that a die's tiers offer, from tier 1 up.
    static void Reshape(int dieID, const std::vector<std::vector<int>>& facesByTier) {
        auto row =
            std::ranges::find(Content::Table<ContentDice>::Edit().heroesDice, dieID, &ContentDice::ParsedDie::dieID);
        auto& tiers = row->heroDieTiers;
        // Index 0 is the base tier and stays, so lists for two tiers make three entries.
        tiers.resize(facesByTier.size() + 1);
        for (int tier = 1; const auto& faces : facesByTier) {
            auto& sides = tiers.at(static_cast<std::size_t>(tier)).dieSides;
            sides.clear();
            for (const int face : faces) {
                // Each face starts as a copy of the base tier's side with that ID, which must
                // exist. At tier 2, a side with a base cost of 1 then costs 3.
                sides.push_back(*tiers.front().GetDieSide(static_cast<DieSideID>(face)));
                sides.back().dieTier = tier;
                sides.back().sideStaminaCost += tier;
            }
            ++tier;
        }
        // Done last, so that the die is set up from the changed row.
        DieOf(dieID).Init(dieID);
    }

    void OpenPage() const {
        game.TapWhenReady("DiceTab");
        game.Wait(0.3);
    }

    void OpenDie(int dieID) const {
        OpenPage();
        const std::string card = fmt::format("Die{}", dieID);
        game.ScrollTo(card);
        game.TapWhenReady(card);
        game.Until("DieInfoWindow");
    }

    void ScrollAndTap(const std::string& name) const {
        game.ScrollTo(name);
        game.Tap(name);
    }
};

} // namespace Kestrun
