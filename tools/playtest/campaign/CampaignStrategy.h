#pragma once

#include "playtest/battles/BattleReport.h"
#include "playtest/battles/Outing.h"
#include "playtest/campaign/Errand.h"

#include <optional>

namespace Kestrun {
class Hero;
}

namespace Playtest {

/// What a thrifty player decides between battles. It presses on until it loses, then replays levels that have paid
/// before, and spends what it earns on whatever lags behind. It reads the save and changes nothing.
class CampaignStrategy {
public:
    struct Habits {
        /// Played as soon as it is owned and can be equipped, and until then the first hero.
        Content::HeroID favourite = Content::HeroID::sir_ralf;
        /// Without them it runs no errands at all.
        bool upgrades = true;
    };

    explicit CampaignStrategy(Habits habits) : habits(habits) {}

    /// The first level that has not been won; null once all are.
    static const Level* Frontier();

    /// None when it is time for a battle. Run it before asking again.
    std::optional<Errand> ChooseErrand() const;
    Outing ChooseOuting() const;
    void Learn(const Outing& outing, const BattleReport& report);

private:
    /// Takes up again the levels that pay for any victory.
    void RecallEasyLevels();
    const Kestrun::Hero& ChooseHero() const;
    int ChooseStage() const;

    Habits habits;
    /// Those that paid their challenge's reward when last played, in the order of play.
    std::vector<int> payingStages;
    int defeatsAtFrontier = 0;
    int replaysDue = 0;
    std::size_t replaysMade = 0;
};

} // namespace Playtest
