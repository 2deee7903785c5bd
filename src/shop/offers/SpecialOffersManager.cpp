/*
 * Builds the offers and triggers from the content, then moves offers through their life: a trigger
 * or a finished purchase unlocks one, and a purchase grants its goods and closes it. UnlockOffer
 * stamps appeared, from which display and countdowns are derived. The offers are held by pointer,
 * so that references to them in lists, in starterPackOffer and in callers stay good while the
 * vector grows. Sales for hard currency complete at once; the others wait for the store and come
 * back through HandleSpecialOfferPurchase.
 */
#include "shop/offers/SpecialOffersManager.h"

#include "content/remote/RemoteConfig.h"
#include "core/ITutorialStatus.h"
#include "core/MenuEvents.h"
#include "core/runners/TimeController.h"
#include "data/dice/Die.h"
#include "data/heroes/Hero.h"
#include "data/save/GameData.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopEvents.h"
#include "shop/ShopManager.h"
#include "shop/offers/OfferGoods.h"
#include "shop/offers/OfferOverrides.h"
#include "shop/offers/OfferPersonalisation.h"
#include "shop/store/StoreManager.h"
#include "utility/text/StringExtensions.h"

#include <algorithm>

namespace Kestrun::Shop::SpecialOffers {
namespace {

using StringExtensions::Contains;

constexpr std::string_view SwitchedOffTriggerId = "off";
// What an offer's id contains tells its kind.
constexpr std::string_view PerDayMark = "r_dice_pack_hero";
constexpr std::string_view StarterPackMark = "starter_pack";

constexpr float CountdownTickSeconds = 0.99f;

/// Takes only those it keeps: most offers are not on show at any one time.
template <class Predicate>
SpecialOffersManager::Offers Where(const std::vector<std::unique_ptr<SpecialOffer>>& offers, Predicate keep) {
    SpecialOffersManager::Offers kept;
    for (const auto& offer : offers) {
        if (keep(*offer))
            kept.emplace_back(*offer);
    }
    return kept;
}

/// The hero's own die comes first, and chance decides between the other two.
std::vector<const Die*> ByImportance(const Die* dieH, const Die* dieA, const Die* dieB) {
    // The draw is made only when both are there. Missing dice are then dropped without disturbing
    // the order, so a hit about dieB alone yields a list of just that die.
    if (dieA && dieB && Random::Value() < 0.5f)
        std::swap(dieA, dieB);
    std::vector dice{dieH, dieA, dieB};
    std::erase(dice, nullptr);
    return dice;
}

/// A window that cannot be shown must not break off the sale or the start-up that asked for it.
void RequestWindow(const AppEvent<SpecialOffer&>& request, SpecialOffer& offer) {
    Guarded([&] { request.Raise(offer); });
}

} // namespace

void SpecialOffersManager::Init() {
    BuildOffers();
    BuildTriggers();
}

void SpecialOffersManager::BuildOffers() {
    for (const auto& tableRow : ContentShop::Instance().specialOffers) {
        auto row = WithRemoteOverrides(tableRow);
        if (row.triggerId == SwitchedOffTriggerId)
            continue;
        auto created = CreateOffer(std::move(row));
        if (!created)
            continue;
        SpecialOffer& offer = *specialOffers.emplace_back(std::move(created));
        // Permanent() would not do here: per-day offers and the starter pack answer it with false,
        // yet they are unlocked too when their duration is 0. An unbought offer of this kind is
        // unlocked anew at every start.
        if (offer.Content().duration == 0 && offer.State().bought == 0)
            UnlockOffer(offer);
    }
}

// The offers keep references to their saved records, so GetOfferState must hand out ones that stay
// valid while later rows add theirs. The result is null for a starter pack of another type than
// the configured one.
std::unique_ptr<SpecialOffer> SpecialOffersManager::CreateOffer(ContentShop::ParsedSpecialOffer row) {
    // Meant: a starter pack's row gets a record here too, although the pack keeps its state elsewhere.
    SpecialOfferState& state = GameData::SpecialOffersData().GetOfferState(row.id);
    if (Contains(row.id, PerDayMark))
        return std::make_unique<SpecialOfferPerDay>(std::move(row), state);
    if (Contains(row.id, StarterPackMark))
        return CreateStarterPack(std::move(row));
    return std::make_unique<SpecialOffer>(std::move(row), state);
}

std::unique_ptr<SpecialOffer> SpecialOffersManager::CreateStarterPack(ContentShop::ParsedSpecialOffer row) {
    const StarterPackType type = RemoteConfig::StarterPackType();
    // With a type whose value is 2, starter_pack_2 passes and starter_pack_1 is refused;
    // BuildOffers skips the null.
    if (!Contains(row.id, std::to_string(static_cast<int>(type))))
        return nullptr;

    StarterPackState& state = GameData::SpecialOffersData().starterPack;
    // The row wins over the saved hero and die, but an empty column leaves what was saved. Both
    // are read before row is moved into the pack.
    if (!row.heroId.empty())
        state.hero = {static_cast<HeroID>(row.heroId.front())};
    if (!row.dieIds.empty())
        state.dieA = row.dieIds.front();
    auto pack = std::make_unique<SpecialOffers::StarterPackOffer>(std::move(row), state, type);
    starterPackOffer = *pack;
    return pack;
}

void SpecialOffersManager::BuildTriggers() {
    for (const auto& row : ContentShop::Instance().triggers)
        triggers.try_emplace(row.id, WithRemoteOverrides(row), GameData::SpecialOffersData().GetTriggerState(row.id));
}

SpecialOffersManager::Offers SpecialOffersManager::AllSpecialOffers() const {
    Offers all;
    for (const auto& offer : specialOffers)
        all.emplace_back(*offer);
    return all;
}

SpecialOffersManager::Offers SpecialOffersManager::DisplayedSpecialOffers() const {
    return Where(specialOffers,
                 [](const SpecialOffer& offer) { return offer.Displayed() && !offer.ShouldExcludeFromDisplay(); });
}

SpecialOffersManager::Offers SpecialOffersManager::PermanentSpecialOffers() const {
    return Where(specialOffers, [](const SpecialOffer& offer) { return offer.Permanent(); });
}

std::vector<Ref<SpecialOfferPerDay>> SpecialOffersManager::SpecialOffersPerDay() const {
    std::vector<Ref<SpecialOfferPerDay>> onSale;
    for (const auto& offer : specialOffers) {
        auto* perDay = dynamic_cast<SpecialOfferPerDay*>(offer.get());
        if (perDay && perDay->Displayed())
            onSale.emplace_back(perDay);
    }
    return onSale;
}

void SpecialOffersManager::TryShowStarterPack() {
    if (!starterPackOffer)
        return;
    // A timer set here asks for the last-chance window when it ends; one started by UnlockOffer
    // only records and saves that the chance is there.
    TrySetStarterPackTimer(*starterPackOffer, true);
    if (starterPackOffer->Displayed())
        RequestWindow(ShopEvents::OnSpecialOfferWindowRequested, *starterPackOffer);
}

void SpecialOffersManager::TryShowStarterPackLastTime() {
    if (starterPackOffer)
        starterPackOffer->TryShowStarterPackLastTime();
}

void SpecialOffersManager::EndedStarterPack() {
    if (!starterPackOffer)
        return;
    starterPackOffer->State().isEnd = true;
    // The game may quit right after this.
    GameData::Save();
}

void SpecialOffersManager::TrySetStarterPackTimer(const SpecialOffer& offer, bool showStarterPack) {
    // The order matters: only once the offer is known to be the pack is starterPackOffer sure not
    // to be null. An epoch date means that no countdown is due, and ExistTimer keeps a running one
    // from being replaced.
    if (!IsStarterPack(offer) || offer.State().appeared == DateTime::UnixEpoch() || starterPackOffer->ExistTimer())
        return;
    starterPackOffer->SetExistTimer(true);
    starterPackTimer.Stop();
    const auto timeOut = [pack = starterPackOffer, showStarterPack] { pack->OnStarterPackTimeOut(showStarterPack); };
    starterPackTimer =
        StartRoutine(Havlo::TimeController::UniversalTimer(offer.EndTime(), {}, {}, timeOut, CountdownTickSeconds));
}

void SpecialOffersManager::TryTrigger(std::string_view id, Ref<Hero> hero, Ref<Die> dieH, Ref<Die> dieA, Ref<Die> dieB,
                                      bool isStarterPack) {
    // Stands before the count, so that hits refused during the tutorials do not bring a trigger
    // nearer to firing.
    if (!isStarterPack && !RemoteConfig::DisplayOffersInTutorial() && !TutorialStatus().Finished())
        return;
    OfferTrigger* trigger = GetTrigger(id);
    if (!trigger || !trigger->TryTrigger())
        return;

    // An offer already on show is passed over, which keeps its countdown from starting afresh.
    // Hits for the starter pack skip that rule.
    const Offers candidates = Where(specialOffers, [&](const SpecialOffer& offer) {
        return offer.Content().triggerId == id && (isStarterPack || !offer.Displayed());
    });
    // Meant: a trigger with nothing to bring up has begun its cooldown all the same.
    if (!candidates.empty())
        TriggerOffer(OfferPersonalisation::Choose(candidates, hero, ByImportance(dieH, dieA, dieB)));
}

OfferTrigger* SpecialOffersManager::GetTrigger(std::string_view id) {
    const auto entry = triggers.find(id);
    return entry != triggers.end() ? &entry->second : nullptr;
}

void SpecialOffersManager::TriggerOffer(SpecialOffer& offer) {
    UnlockOffer(offer);
    GameData::Save();
    MenuEvents::TriggerOnMenuSetScreenButtonIndicator(MenuScreenType::SHOP);
    RequestWindow(ShopEvents::OnSpecialOfferWindowRequested, offer);
    OffersChangedEvent.Raise();
}

// The date is set before the timer, which derives its end from it and is not started while it is
// at the epoch. Nothing is saved here.
void SpecialOffersManager::UnlockOffer(SpecialOffer& offer) {
    OfferPersonalisation::Complete(offer);
    offer.State().appeared = Time::UtcNow();
    TrySetStarterPackTimer(offer, false);
}

void SpecialOffersManager::MakePurchase(SpecialOffer& offer) {
    if (!offer.Displayed() && !offer.Permanent())
        return;
    const auto& row = offer.Content();
    // The store answers later, so the callback carries the bundle id and a checked Ref to the
    // manager rather than the offer, which is looked up again.
    if (row.costType != CurrencyType::Hard)
        StoreManager::Instance()->Purchase(row.bundleId, [self = Ref(*this), bundleId = row.bundleId](bool completed) {
            if (self)
                self->HandleSpecialOfferPurchase(bundleId, completed);
        });
    else if (ShopManager::Instance()->TryToPurchase(CurrencyType::Hard, row.hardCost))
        CompletePurchase(offer);
}

void SpecialOffersManager::HandleSpecialOfferPurchase(const std::string& bundleId, bool status) {
    // The first match in content order is the one sold. Displayed() is not asked again, so a
    // purchase that completes after the offer's time ran out is still honoured.
    const Offers sold = Where(specialOffers, [&](const SpecialOffer& offer) {
        return offer.Content().bundleId == bundleId && offer.Content().costType != CurrencyType::Hard;
    });
    if (status && !sold.empty())
        CompletePurchase(*sold.front());
}

// The order of steps carries rules. Goods are granted before a new unlocking can change what was
// drawn, and appeared goes back to the epoch before the triggers run, so that a timed offer counts
// as closed and may be chosen again. The cooldown is reset before the offer_buy hit, so that for
// an offer whose own trigger is offer_buy the reset already applies to that hit.
void SpecialOffersManager::CompletePurchase(SpecialOffer& offer) {
    HandleStarterPackPurchase(offer);
    GrantGoods(offer);
    ++offer.State().bought;
    offer.State().appeared = DateTime::UnixEpoch();
    // What follows may bring this very offer up again, with other heroes and dice.
    const SpecialOfferState asBought = offer.State();
    RequestWindow(ShopEvents::OnSpecialOfferRewardWindowRequested, offer);

    if (OfferTrigger* trigger = GetTrigger(offer.Content().triggerId))
        trigger->TryResetCooldown();
    TryTrigger(OfferTriggerIds::OfferBuy);
    FollowChain(offer);

    SaveAndNotify();
    AnalyticsManager::SendSpecialOfferEvent(true, offer.Content(), asBought);
}

void SpecialOffersManager::HandleStarterPackPurchase(const SpecialOffer& offer) {
    if (!IsStarterPack(offer))
        return;
    if (starterPackOffer->StarterPackType() == StarterPackType::UnlimitedEnergyAndNoAds) {
        GameData::AccountData().ActivateNoAds();
        GameData::AccountData().ActivateNoEnergy();
    }
    starterPackOffer->State().isLastDisplay = false;
    // From here on IsDisplay answers false, even if the pack is later stamped with a new date.
    starterPackOffer->State().isEnd = true;
}

// A timed offer may chain to itself, as CompletePurchase has already closed it. A next offer that
// is on show is left alone, so its running countdown is not lengthened.
void SpecialOffersManager::FollowChain(const SpecialOffer& bought) {
    const std::string& chainId = bought.Content().chainId;
    const auto next = std::ranges::find(specialOffers, chainId, &SpecialOffer::Id);
    if (chainId.empty() || next == specialOffers.end() || (*next)->Displayed())
        return;
    OfferPersonalisation::Clear(**next);
    UnlockOffer(**next);
    RequestWindow(ShopEvents::OnSpecialOfferWindowRequested, **next);
}

void SpecialOffersManager::SaveAndNotify() {
    GameData::Save();
    OffersChangedEvent.Raise();
}

} // namespace Kestrun::Shop::SpecialOffers
