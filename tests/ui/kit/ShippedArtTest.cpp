/*
 * Checks that the art named in content tables, source code and translations is really there.
 * FindAll collects names from files with a regular expression, and ExpectAllExist looks each one
 * up in the sprite cache. Other tests go through the loaded content and ask the art tables for
 * each entry, or play visual effects until they have removed themselves. A name put together at
 * run time escapes the text search, so such names are added or looped over separately.
 */
#include "content/ContentDice.h"
#include "content/ContentHeroes.h"
#include "content/ContentShop.h"
#include "content/ContentWorld.h"
#include "content/assets/AssetsDice.h"
#include "content/assets/AssetsHeroes.h"
#include "content/assets/AssetsShop.h"
#include "content/assets/AssetsVfxTemplates.h"
#include "content/assets/AssetsWorlds.h"
#include "engine/render/SpriteCache.h"
#include "engine/storage/Files.h"
#include "support/engine/AppTest.h"
#include "ui/kit/Surfaces.h"
#include "ui/kit/Vfx.h"

#include <filesystem>
#include <regex>
#include <set>
#include <sstream>

namespace Kestrun {
namespace {

namespace fs = std::filesystem;

/// The first group of each match in the files below a folder, comments aside. Only lines with `hint` are searched.
std::set<std::string> FindAll(const fs::path& folder, std::string_view hint, const std::regex& pattern) {
    std::set<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        // A folder yields an empty text and so no lines.
        std::istringstream lines(entry.is_regular_file() ? Files::Read(entry).value() : "");
        for (std::string line; std::getline(lines, line);) {
            // The cut needs the space after the slashes, so "//" inside an address stays. With no
            // comment, find gives npos and the whole line is kept.
            line = line.substr(0, line.find("// "));
            // A plain search is cheap and spares most lines the regular expression.
            if (line.find(hint) == std::string::npos)
                continue;
            for (std::sregex_iterator match(line.begin(), line.end(), pattern), end; match != end; ++match)
                found.insert(match->str(1));
        }
    }
    return found;
}

class ShippedArtTest : public AppTest {
protected:
    static bool Exists(const std::string& name) { return SpriteCache::Shared().Find(Sprite(name)) != nullptr; }

    static void ExpectAllExist(const std::set<std::string>& names, const std::string& prefix = {}) {
        // A pattern that no longer matches anything would otherwise pass without checking a single
        // name.
        EXPECT_FALSE(names.empty());
        for (const std::string& name : names)
            EXPECT_TRUE(Exists(prefix + name)) << prefix << name;
    }

    // Must stay declared before the next field, which is initialised from it.
    const fs::path resources = app.ResourceFolder();
    /// The tables beside the programs are links into the project.
    const fs::path sources = fs::canonical(resources / "Assets").parent_path().parent_path() / "src";
};

TEST_F(ShippedArtTest, EverySpriteAndClipInATableExists) {
    // Takes quoted names with a lower-case first folder and no dot: "ui/icons/Coin" matches,
    // "ui/coin.png" does not.
    const std::regex path(R"re("([a-z_]+/[\w/]+)")re");
    auto names = FindAll(resources / "Assets", "/", path);
    names.merge(FindAll(resources / "Content", "/", path));
    // Sprites and clips are written alike in the tables. Names with a sound file are dropped, so a
    // clip without one fails below as a sprite that does not exist.
    std::erase_if(names, [&](const std::string& name) { return fs::exists(resources / "audio" / (name + ".ogg")); });
    ExpectAllExist(names);
}

TEST_F(ShippedArtTest, EverySpriteInTheCodeExists) {
    // Matches a literal name given to a temporary or to a variable, as in Sprite("a/b"),
    // Sprite{"a/b"} or Sprite icon("a/b").
    ExpectAllExist(FindAll(sources, "Sprite", std::regex(R"re(\bSprite(?: \w+)?[({]"([\w/]+)"[)}])re")));

    // Runs over the numeric values of both enums, so Dot and Gray have to remain their last values
    // for the check to stay complete.
    for (int picture = 0; picture <= static_cast<int>(Kit::Toned::Dot); ++picture) {
        for (int tone = 0; tone <= static_cast<int>(Theme::Tone::Gray); ++tone)
            EXPECT_TRUE(Exists(Kit::SpriteOf(Kit::Toned{picture}, Theme::Tone{tone}).Name()));
    }
}

TEST_F(ShippedArtTest, EveryInlineSpriteExists) {
    // The name may be bare, quoted, or quoted with backslashes as inside a C++ string.
    const std::regex tag(R"re(<sprite name=[\\"]*(\w+)[\\"]*>)re");
    auto names = FindAll(sources, "<sprite", tag);
    names.merge(FindAll(resources / "Languages", "<sprite", tag));
    // Tier icons are named by number, so a card of tier 2 needs inline/tier_2.
    for (const auto& card : ContentHeroes::Instance().heroCards)
        names.insert("tier_" + std::to_string(card.cardTier));
    ExpectAllExist(names, "inline/");
}

TEST_F(ShippedArtTest, NoPictureNeedsWhatTheRasteriserLacks) {
    // The word boundary keeps longer tags out: <text matches, <textPath does not. The captured tag
    // name is what a failure prints.
    const std::regex unsupported("<(filter|mask|clipPath|text|use|image|pattern)\\b");
    EXPECT_THAT(FindAll(resources / "art", "<", unsupported), testing::IsEmpty());
}

TEST_F(ShippedArtTest, EachActionHasAnIconOfItsOwn) {
    const auto& die = *AssetsDice::Instance().GetGrayDieAsset();
    std::set<std::string> icons;
    // insert reports false for a name already in the set, so an icon shared by two actions fails
    // just like an empty one.
    const auto expectNewIcon = [&](DieActionType first, DieActionType second) {
        const Sprite icon = die.GetSideIconSprite(first, second);
        EXPECT_TRUE(icon && icons.insert(icon.Name()).second) << static_cast<int>(first) << ": " << icon.Name();
    };

    using enum DieActionType;
    for (const auto& action : ContentDice::Instance().actionTypes)
        expectNewIcon(action.type, None);
    // The blank side needs its own icon too, so the table above must not list None itself.
    expectNewIcon(None, None);
    expectNewIcon(Damage, Damage);
    expectNewIcon(Shield, Damage);
    expectNewIcon(Shield, RegenStamina);
}

TEST_F(ShippedArtTest, TheArtTablesCoverTheContent) {
    for (const auto& die : ContentDice::Instance().heroesDice)
        EXPECT_TRUE(AssetsDice::Instance().GetDieAsset(die.dieType)) << die.dieID;
    EXPECT_TRUE(AssetsDice::Instance().GetDieAsset(DieType::Enemy));

    for (const auto& card : ContentHeroes::Instance().heroCards)
        EXPECT_TRUE(AssetsHeroes::Instance().GetHeroTierAsset(card.cardTier)) << card.cardTier;
    EXPECT_TRUE(AssetsHeroes::Instance().GetVizagoStancePortraitSprite(VizagoStanceType::Stance4));

    const auto& shop = AssetsShop::Instance();
    for (const auto& chest : ContentShop::Instance().chests) {
        EXPECT_TRUE(shop.GetChestClosedSprite(chest.chestSpriteID)) << chest.chestSpriteID;
        EXPECT_TRUE(shop.GetChestOpenedSprite(chest.chestSpriteID)) << chest.chestSpriteID;
        EXPECT_TRUE(shop.GetChestTypeAsset(chest.chestType)) << chest.chestID;
    }
    for (const auto& offer : ContentShop::Instance().offers) {
        // Compared with the fallback, which is itself a sprite and would pass a mere check for
        // being set.
        EXPECT_NE(shop.GetHardPackSprite(offer.hard_sprite), shop.fallbackSprite) << offer.shop_id;
        EXPECT_NE(shop.GetSoftPackSprite(offer.soft_sprite), shop.fallbackSprite) << offer.shop_id;
    }

    for (const auto& world : ContentWorld::Instance().worlds)
        EXPECT_TRUE(AssetsWorlds::Instance().GetWorldAsset(world.worldID));
}

TEST_F(ShippedArtTest, EveryVisualEffectPlaysAndRemovesItself) {
    const auto& table = AssetsVfxTemplates::Instance();
    for (const auto& names : {table.basicAttacks, table.damage, table.rangedAttacks, table.globalAttacks,
                              table.shieldDamage, table.shieldBreak, table.gainHeal, table.gainStamina, table.cleanse,
                              table.buff, table.debuff, table.shackle, table.venom}) {
        // front() below must not be called on an empty list.
        ASSERT_FALSE(names.empty());
        EXPECT_GT(Kit::Vfx(root, names.front()).ChildCount(), 0) << names.front();
    }
    // The effects are the root's only children, so it is empty once the last has removed itself.
    EXPECT_TRUE(app.RunUntil([&] { return root.ChildCount() == 0; }));
}

} // namespace
} // namespace Kestrun
