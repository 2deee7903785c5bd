/*
 * Reads the three fields of the form, has HeroManager create the heroes, and refreshes the hero
 * page so that it shows them.
 */
#include "debug/panels/HeroScreenDebug.h"

#include "data/heroes/HeroManager.h"
#include "engine/widgets/controls/TextField.h"
#include "screens/heroes/page/HeroScreenUI.h"
#include "utility/text/StringExtensions.h"

namespace Kestrun {
namespace {

constexpr int HighestTier = 5;

std::optional<int> Read(const TextField& field) {
    return field.Value().empty() ? 1 : StringExtensions::ToNullInt(field.Value());
}

} // namespace

void HeroScreenDebug::AddHeroes() const {
    const std::optional<int> heroID = Read(*heroIDInput);
    const std::optional<int> amount = Read(*heroAmountInput);
    const std::optional<int> tier = Read(*heroTierInput);
    if (!heroID || !amount || !tier || *tier < 1)
        return;
    // A tier that is too high is lowered, not refused: 9 becomes 5, while 0 has already returned
    // above.
    HeroManager::Instance()->CreateHero(static_cast<HeroID>(*heroID), std::min(*tier, HighestTier), *amount);
    heroScreenUI->Refresh();
}

} // namespace Kestrun
