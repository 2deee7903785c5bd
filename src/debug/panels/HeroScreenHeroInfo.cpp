/*
 * Writes a hero's name, figures and die sides into text fields. Init stores the hero and has to
 * come before Refresh, which reads it. The name is set by Init alone, the rest by both.
 */
#include "debug/panels/HeroScreenHeroInfo.h"

#include "data/dice/Die.h"
#include "data/heroes/Hero.h"
#include "data/heroes/HeroManager.h"
#include "engine/widgets/graphics/Text.h"

#include <fmt/ranges.h>

namespace Kestrun {
namespace {

// A locked hero is shown with the lowest tier of the die in its content. The pointers are
// borrowed, so they are for immediate use.
std::vector<const Die::Side*> SidesOf(const Hero& hero) {
    if (HeroManager::Instance()->IsHeroUnlocked(hero.HeroID()))
        return hero.HeroDie()->GetDieCurrentSides();
    std::vector<const Die::Side*> sides;
    for (const Die::Side& side : hero.HeroContent().HeroDie()->GetDieTier(0)->dieSides)
        sides.push_back(&side);
    return sides;
}

// With A and B for the action types, side 2 with values 3 and 1 and the target Self gives "S-2: 3
// |A 3 | B 1 | Self".
std::string DescribeSide(int number, const Die::Side& side) {
    // Meant: no blank follows this bar.
    std::string line = fmt::format("S-{}: {} |", number, side.actionFirst.actionValue);
    if (side.IsEmpty())
        return line + "X\n";
    if (side.HasFirstAction())
        line += fmt::format("{} {}", side.actionFirst.actionType, side.actionFirst.actionValue);
    if (side.HasSecondAction())
        line += fmt::format(" | {} {}", side.actionSecond.actionType, side.actionSecond.actionValue);
    if (side.sideTarget == TargetType::Self)
        return line + " | Self\n";
    return line + fmt::format(" | {} / {}\n", side.sideTargetEntity, side.sideTarget);
}

} // namespace

void HeroScreenHeroInfo::Init(Hero& shownHero) {
    hero = shownHero;
    heroNameText->SetText(hero->NameTranslation());
    Refresh();
}

void HeroScreenHeroInfo::Refresh() const {
    heroStatsText->SetText(fmt::format("Lvl: {}\nHealth: {}\nPassive: {}\n", hero->Tier(), hero->MaxHealth(),
                                       fmt::join(hero->PassiveValues(), " - ")));
    std::string lines;
    int number = 0;
    // Sides beyond the die's face count are left out, and the numbering starts at 1.
    for (const Die::Side* side : SidesOf(*hero) | std::views::take(Die::FaceCount))
        lines += DescribeSide(++number, *side);
    heroDieText->SetText(lines);
}

} // namespace Kestrun
