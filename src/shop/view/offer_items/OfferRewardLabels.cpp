/*
 * Puts the name or the amount of a reward into a label; the pictures are set elsewhere.
 */
#include "shop/view/offer_items/OfferRewardLabels.h"

#include "content/ContentWorld.h"
#include "data/dice/Die.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void SpecialOfferMainReward::SetHero(const ContentHeroes::ParsedHero& hero) const {
    // Characters are looked up by the name of the hero's enum value. Without a match the label
    // keeps its former text.
    if (const auto* character = ContentWorld::Instance().GetCharacter(EnumName(hero.heroID)))
        rewardName->SetText(character->nameTranslationID);
    else
        Log::Warning("Hero {} has no character.", hero.heroID);
}

void SpecialOfferMainReward::SetDie(const Die& die) const {
    rewardName->SetText(die.Name());
}

void SpecialOfferSmallReward::SetItem(int amount) const {
    amountText->SetText(fmt::format("x {}", amount));
}

} // namespace Kestrun
