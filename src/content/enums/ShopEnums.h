/*
 * Lists the kinds of chest, consumable and store product, each with a table that pairs its members
 * with their names, found by overload on the enumeration's type.
 */
#pragma once

#include "utility/EnumNames.h"

namespace Content {

/// The kinds of chest.
enum class ChestType {
    GlobalShards,
    // The number 1 is skipped, so the chests run 0, then 2 to 9. Looping from 0 to `Promo` meets a
    // value that has no member and no name.
    HeroCards = 2,
    DieStrength,
    DieDexterity,
    DieMagic,
    DiePyro,
    DieMind,
    Tutorial,
    Promo
};

constexpr auto EnumNames(ChestType) {
    using enum ChestType;
    return NameTable<ChestType>({
        {GlobalShards, "GlobalShards"},
        {HeroCards, "HeroCards"},
        {DieStrength, "DieStrength"},
        {DieDexterity, "DieDexterity"},
        {DieMagic, "DieMagic"},
        {DiePyro, "DiePyro"},
        {DieMind, "DieMind"},
        {Tutorial, "Tutorial"},
        {Promo, "Promo"},
    });
}

/// The kinds of consumable.
enum class ConsumableType { dice_shards, dice_xp_boost };

constexpr auto EnumNames(ConsumableType) {
    using enum ConsumableType;
    return NameTable<ConsumableType>({{dice_shards, "dice_shards"}, {dice_xp_boost, "dice_xp_boost"}});
}

/// How the store sells a product.
enum class ProductType { Consumable, NonConsumable, Subscription };

constexpr auto EnumNames(ProductType) {
    using enum ProductType;
    return NameTable<ProductType>({
        {Consumable, "Consumable"},
        {NonConsumable, "NonConsumable"},
        {Subscription, "Subscription"},
    });
}

} // namespace Content
