/*
 * Chooses one tutorial set at start-up and feeds its definitions to the coordinator, which then
 * answers whether tutorials are running or finished. Whether spells are unlocked is asked of the
 * set itself.
 */
#include "tutorial/TutorialManager.h"

#include "content/remote/RemoteConfig.h"
#include "core/SceneManagerHelper.h"
#include "shop/offers/SpecialOffersManager.h"
#include "tutorial/sets/EasyTutorialSet.h"
#include "tutorial/sets/MonolithTutorialSet.h"

#include <stdexcept>

namespace Kestrun {

void TutorialManager::Init() {
    Manager::Init();
    // Must come before Register, since SpellsUnlocked dereferences the set.
    tutorialSet = GetTutorialSet();
    Register({*this, *this});
    coordinator.OnTutorialInProgressChanged.AddListener([](bool inProgress) { OnInProgressChanged.Raise(inProgress); });

    // If the set is not relevant, the coordinator is given no tutorials here, but the set stays to
    // answer SpellsUnlocked.
    if (!tutorialSet->IsTutorialSetRelevant())
        return;
    tutorialSet->EnsureBackwardsCompatibility();
    coordinator.SetTutorials(tutorialSet->TutorialDefinitions());
}

void TutorialManager::Skip() {
    coordinator.DisableTutorial();
    SceneManagerHelper::LoadMenu();
    SpecialOffersManager::Instance()->TryTrigger(OfferTriggerIds::EndDiceTutorial, {}, {}, {}, {},
                                                 /*isStarterPack=*/true);
}

std::unique_ptr<TutorialSet> TutorialManager::GetTutorialSet() {
    // An override wins, though value_or still evaluates the remote call.
    switch (VariantOverride->value_or(RemoteConfig::TutorialVariant())) {
    case TutorialVariant::Monolith: return std::make_unique<MonolithTutorialSet>(coordinator);
    case TutorialVariant::EasyShort:
        return std::make_unique<EasyTutorialSet>(coordinator, /*spellsTutorialLevel=*/2, /*eqStaminaTutorialLevel=*/3);
    case TutorialVariant::EasyLong:
        return std::make_unique<EasyTutorialSet>(coordinator, /*spellsTutorialLevel=*/3, /*eqStaminaTutorialLevel=*/5);
    }
    // Init lets this through, so start-up fails here rather than going on with a null set.
    throw std::out_of_range("There is no such tutorial variant.");
}

} // namespace Kestrun
