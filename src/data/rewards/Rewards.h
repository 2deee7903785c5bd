#pragma once

#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/enums/CurrencyType.h"
#include "data/CurrencySource.h"
#include "data/rewards/Reward.h"

#include <string>

namespace Kestrun {

/// An amount of a currency. Claiming it saves.
class CurrencyReward final : public Reward {
public:
    CurrencyReward(CurrencyType type, int amount, CurrencySource source) : type(type), source(source), amount(amount) {}

    CurrencyType Type() const { return type; }
    CurrencySource Source() const { return source; }
    int Amount() const { return amount; }

    void Claim() const override;
    std::string ToString() const override;

private:
    CurrencyType type;
    CurrencySource source;
    int amount;
};

/// Shards and experience for one die. Claiming it does not save.
class DieShardsReward final : public Reward {
public:
    DieShardsReward(int dieID, int shards, int exp) : dieID(dieID), shards(shards), exp(exp) {}

    int DieID() const { return dieID; }
    int Shards() const { return shards; }
    int Exp() const { return exp; }

    void Claim() const override;
    std::string ToString() const override;

private:
    int dieID;
    int shards;
    int exp;
};

/// Copies of a hero at one duplicate tier. They are granted, saved and announced one by one.
class HeroReward final : public Reward {
public:
    HeroReward(Content::HeroID heroID, int tierID, int amount) : heroID(heroID), heroTierID(tierID), amount(amount) {}

    Content::HeroID HeroID() const { return heroID; }
    int HeroTierID() const { return heroTierID; }
    int Amount() const { return amount; }

    void Claim() const override;
    std::string ToString() const override;

private:
    Content::HeroID heroID;
    int heroTierID;
    int amount;
};

/// Charges of a spell. Claiming it saves.
class SpellReward final : public Reward {
public:
    SpellReward(int spellID, int amount) : spellID(spellID), amount(amount) {}

    int SpellID() const { return spellID; }
    int Amount() const { return amount; }

    void Claim() const override;
    std::string ToString() const override;

private:
    int spellID;
    int amount;
};

/// Units of a consumable. Claiming it does not save.
class ConsumableReward final : public Reward {
public:
    ConsumableReward(const ContentShop::ParsedConsumable& consumable, int amount)
        : consumableContent(&consumable), amount(amount) {}
    ConsumableReward(int consumableID, int amount);

    /// None for an id that the content lacks; such a reward grants nothing.
    const ContentShop::ParsedConsumable* ConsumableContent() const { return consumableContent; }
    int Amount() const { return amount; }

    void Claim() const override;
    std::string ToString() const override;

private:
    const ContentShop::ParsedConsumable* consumableContent;
    int amount;
};

} // namespace Kestrun
