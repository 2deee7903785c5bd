#pragma once

#include "content/ContentScriptable.h"
#include "content/Price.h"
#include "content/enums/CurrencyType.h"
#include "content/enums/DieEnums.h"
#include "content/enums/ShopEnums.h"
#include "engine/time/DateTime.h"
#include "utility/serialization/SerializableDictionary.h"
#include "utility/tsv/TSVData.h"

#include <string>
#include <vector>

namespace Content {

/// What the shop sells and gives: offers, special offers and their triggers, consumables, chests and the rewards for
/// watching ads. A lookup gives the first match, or null.
class ContentShop : public ContentScriptable<ContentShop> {
public:
    struct ParsedOffer {
        enum class ItemType { Hard, Soft, XpBoost };

        /// Its text decides the item type, and the grid in which the shop lists it.
        std::string shop_id;
        int sp_tier = 0;
        int sp_type = 0;
        /// An index into `AssetsShop::hardPackSprites`.
        int hard_sprite = 0;
        int hard_amount = 0;
        int soft_sprite = 0;
        int soft_amount = 0;
        CurrencyType currency_type = CurrencyType::None;
        /// The price, in `currency_type`.
        float cost_money = 0.f;
        /// Consumable ids, separated by ";". "-1" is none.
        std::string xp_boost_id = "-1";
        int key_amount = 0;
        int hero_id = 0;
        int die_id = 0;
        int pack_duration = 0;
        std::string description;
        std::string title;
        std::string title_translation;
        std::string description_translation;
        ProductType type = ProductType::Consumable;
        /// The store's product id.
        std::string bundle_id;
        std::string label;
        /// The number of the `BundlePricesType` under which this row is on sale.
        int ab_test = 0;
        bool contain_no_ads = false;

        /// Throws for an id that contains none of "hard", "soft" and "xp_boost".
        ItemType GetItemType() const;
        /// Throws for an item that is not a whole number.
        std::vector<int> XpBoostsIds() const;

        void Describe(Archive& archive);
    };

    struct ParsedSpecialOffer {
        /// The values of `shopVariant`.
        enum Variant { HeroVariant, DieTypeVariant, DieShardsVariant, OtherVariant, DailyVariant };

        std::string id;
        /// Minutes on offer.
        int duration = 0;
        std::string triggerId;
        /// The offer that follows once this one is bought.
        std::string chainId;
        ProductType productType = ProductType::Consumable;
        std::string addonLabel;
        /// How it is shown. Derived, so left out of the files.
        int shopVariant = HeroVariant;
        CurrencyType costType = CurrencyType::None;
        std::string bundleId;
        float iapPrice = 0.f;
        int hardCost = 0;
        int soft = 0;
        int hard = 0;
        int key = 0;
        /// Parallel lists, of `HeroID` numbers, card tiers and card counts.
        std::vector<int> heroId;
        std::vector<int> heroTiers;
        std::vector<int> heroAmounts;
        DieType dieType = DieType::None;
        std::vector<int> dieIds;
        std::vector<int> dieShards;
        std::vector<int> dieExps;

        /// Pads `dieShards` to the length of `dieExps` and works out `shopVariant`. Call it after changing fields.
        void FillDerived();
        /// Ids separated by ";", where "3-5" is a range. Throws for an item that is neither.
        static std::vector<int> ParseDieIds(std::string_view text);

        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedOfferTrigger {
        std::string id;
        /// The threshold at which it fires.
        int value = 0;
        /// Minutes.
        int cooldown = 0;
        bool resetOnPurchase = false;

        static ParsedOfferTrigger Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedConsumable {
        int consumable_id = 0;
        ConsumableType consumable_type = ConsumableType::dice_shards;
        std::string consumable_name;
        /// For a boost, a whole percent.
        int consumable_value = 0;
        /// Hours.
        int consumable_duration = 0;

        void Describe(Archive& archive);
    };

    struct ParsedChest {
        int chestID = 0;
        ChestType chestType = ChestType::GlobalShards;
        std::string nameTranslationID;
        std::string descTranslationID;
        std::string chestLabel;
        std::string chestSpriteID;
        /// Hours between free openings.
        int chest_cooldown = 0;
        int chest_key_cost = 0;
        int chest_hard_cost = 0;
        int chest_soft_cost = 0;
        /// The least and the most.
        std::vector<int> soft_reward;
        std::vector<int> hard_reward;
        /// Each list of outcomes is followed by its weights.
        std::vector<int> die_shards_reward;
        std::vector<int> die_shards_reward_chance;
        int die_shards_amount = 0;
        std::vector<int> hero_reward;
        std::vector<int> hero_reward_chance;
        std::vector<int> hero_tier_reward;
        std::vector<int> hero_tier_reward_chance;
        std::vector<int> hero_reward_amount;
        std::vector<int> hero_reward_amount_chance;
        /// Extra hero cards by tier. Never in the files: the tutorial sets it on a copy.
        SerializableDictionary<int, int> extraHeroTiers;

        /// A chest to change freely, without the `extraHeroTiers` of the original. Throws for null.
        static ParsedChest CopyOf(const ParsedChest* chest);

        bool HasSoftReward() const { return soft_reward.size() == 2; }
        bool HasHardReward() const { return hard_reward.size() == 2; }
        bool HasDieShardReward() const { return !die_shards_reward.empty(); }
        bool HasHeroReward() const { return !hero_reward.empty(); }
        bool IsFreeOpenable() const {
            return IsAdOpenable() && !IsKeyOpenable() && !IsHardOpenable() && chest_soft_cost > 0;
        }
        bool IsAdOpenable() const { return chest_cooldown > 0; }
        bool IsKeyOpenable() const { return chest_key_cost > 0; }
        bool IsHardOpenable() const { return chest_hard_cost > 0; }

        /// Until the next free opening.
        Engine::TimeSpan TimeLeft() const;
        /// What opening it costs the player now: keys if they suffice, else hard currency; or, for a chest without a
        /// key cost, soft currency until it is free again. Throws for a chest with neither a key nor a soft cost.
        Kestrun::Price Price() const;
        Kestrun::Price PriceFor(int keyBalance, Engine::TimeSpan timeLeft) const;
        /// The label itself when it has no translation.
        std::string ChestLabelTranslation() const;

        void Parse(const TSVRow& row);
        void Describe(Archive& archive);
    };

    struct ParsedAdReward {
        int adID = 0;
        int softAmount = 0;
        int hardAmount = 0;
        /// `SpellID` numbers.
        std::vector<int> spellIDs;
        int spellAmount = 0;

        void Describe(Archive& archive);
    };

    std::vector<ParsedOffer> offers;
    std::vector<ParsedSpecialOffer> specialOffers;
    std::vector<ParsedOfferTrigger> triggers;
    std::vector<ParsedConsumable> consumables;
    std::vector<ParsedChest> chests;
    std::vector<ParsedAdReward> adRewards;

    /// Finds only rows of the price variant that is configured.
    const ParsedOffer* GetOffer(std::string_view offerID) const;
    const ParsedChest* GetChest(int chestID) const;
    const ParsedConsumable* GetConsumable(int consumableID) const;

    /// Applies the remotely configured chest contents: `ContentShop::Edit().LoadAndParseRemote()`.
    void LoadAndParseRemote() override { ParseChestsRemoteContent(); }

    void Describe(Archive& archive);

private:
    void FillDerived() override;
    void ParseChestsRemoteContent();
};

} // namespace Content
