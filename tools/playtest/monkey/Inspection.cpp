/*
 * Checks the running game for states that should not occur. Balances are read from the game's
 * managers, and the first negative one throws; faults in the visible texts either throw or are
 * collected in the findings, depending on their kind.
 */
#include "playtest/monkey/Inspection.h"

#include "data/dice/DieManager.h"
#include "data/energy/EnergyManager.h"
#include "data/heroes/HeroManager.h"
#include "data/records/HeroData.h"
#include "data/spells/SpellManager.h"
#include "playtest/hands/Failure.h"
#include "playtest/hands/Sight.h"
#include "playtest/monkey/Findings.h"
#include "playtest/monkey/Surroundings.h"
#include "shop/ShopManager.h"

namespace Playtest {

using namespace Kestrun;

namespace {

void RequireNoDebt(int balance, std::string_view what) {
    if (balance < 0)
        throw Failure("A balance of {} is {}", what, balance);
}

} // namespace

void InspectBalances() {
    // Before the energy manager is ready none of the other managers is asked either.
    if (!EnergyManager::HasInstance() || !EnergyManager::Instance()->IsInitialized())
        return;
    RequireNoDebt(EnergyManager::Energy(), "energy");
    for (const CurrencyType currency : {CurrencyType::Soft, CurrencyType::Hard, CurrencyType::Key})
        RequireNoDebt(ShopManager::Instance()->GetBalance(currency), EnumName(currency));
    for (const Die* die : DieManager::Instance()->DieList()) {
        RequireNoDebt(die->ExpBalance(), "experience");
        RequireNoDebt(die->ShardsBalance(), "shards");
    }
    for (const Ref<Hero>& hero : HeroManager::Instance()->HeroList()) {
        // Starts one tier above the highest owned, so that a debt there is seen too: if that is 2,
        // tiers 3, 2 and 1 are checked.
        for (int tier = hero->Data().HighestOwnedDuplicateTier() + 1; tier > 0; --tier)
            RequireNoDebt(hero->Data().GetOwnedCopies(tier), "copies");
    }
    for (const Ref<Spell>& spell : SpellManager::Instance()->SpellList())
        RequireNoDebt(spell->Charges(), "charges");
}

void InspectTexts(Findings& findings) {
    constexpr std::string_view Overflows = " overflows: ";
    for (const std::string& fault : Sight().Faults()) {
        const std::size_t pathLength = fault.find(Overflows);
        if (pathLength == std::string::npos)
            throw Failure("{}", fault);
        // Without digits "Row1/Label" and "Row2/Label" share a key, and try_emplace keeps the
        // first example.
        findings.overflows.try_emplace(WithoutDigits(fault.substr(0, pathLength)), fault);
    }
}

} // namespace Playtest
