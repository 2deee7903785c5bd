/*
 * Builds the table rows for dice sides and enemies from short chained calls. Each call changes a
 * copy and returns it, so a described side or foe can be reused as the start of several variants.
 * Targets are left open until `Faces` turns the sides into rows, because the default depends on
 * whether a hero or an enemy owns the die.
 */
#include "support/rules/BattleCast.h"

#include "data/dice/Die.h"

#include <algorithm>

namespace Kestrun {

Side::Side(DieActionType type, int value) {
    row.actionFirst = {.actionType = type, .actionValue = value};
    row.sideStaminaCost = 1;
}

Side Side::Then(DieActionType type, int value) const {
    Side side = *this;
    side.row.actionSecond = {.actionType = type, .actionValue = value};
    return side;
}

Side Side::With(DieActionKeyword keyword) const {
    // The order of the chain matters: a keyword given before `Then` lands on the first action, one
    // given after it on the second.
    Side side = *this;
    (row.HasSecondAction() ? side.row.actionSecond : side.row.actionFirst).actionKeywords.push_back(keyword);
    return side;
}

Side Side::Costs(int stamina) const {
    Side side = *this;
    side.row.sideStaminaCost = stamina;
    return side;
}

Side Side::At(TargetType shape, TargetEntityType kind) const {
    Side side = *this;
    side.row.sideTarget = shape;
    side.row.sideTargetEntity = kind;
    return side;
}

ContentDice::ParsedDieSide Side::Row(bool ofHero) const {
    // Empty sides and sides with a target of their own pass through untouched, so `At` wins over
    // the defaults below.
    if (row.IsEmpty() || row.sideTarget != TargetType::None)
        return row;

    // Only the first action decides. Damage aims at `Any` for a hero and at `Hero` for an enemy,
    // while an enemy's shackle aims at `HeroDie`.
    auto kind = ofHero ? TargetEntityType::Any : TargetEntityType::Hero;
    if (row.actionFirst.actionType == DieActionType::UntapDice)
        kind = ofHero ? TargetEntityType::HeroDie : TargetEntityType::EnemyDie;
    if (row.actionFirst.actionType == DieActionType::DebuffShackle)
        kind = ofHero ? TargetEntityType::EnemyDie : TargetEntityType::HeroDie;
    return At(TargetType::Single, kind).row;
}

std::vector<ContentDice::ParsedDieSide> Side::Faces(const std::vector<Side>& sides, bool ofHero) {
    std::vector<ContentDice::ParsedDieSide> faces;
    for (std::size_t index = 0; index < Die::FaceCount; ++index) {
        // Two sides A and B give A, B, B, B, B, B. An empty list throws, since `at` finds no side
        // even for the first face.
        faces.push_back(sides.at(std::min(index, sides.size() - 1)).Row(ofHero));
        // Side IDs count from 1, and replace whatever ID a shipped side brought along.
        faces.back().dieSideID = static_cast<DieSideID>(index + 1);
    }
    return faces;
}

// The row borrows the character "rat" whatever the enemy ID is, so an invented ID needs no
// character of its own.
Foe::Foe(std::string enemyID, int health)
    : row{.enemyID = std::move(enemyID), .characterID = "rat", .enemyHealth = health, .enemyStamina = 10} {}

Foe Foe::RollsFaces(const std::vector<Side>& faces) const {
    Foe foe = *this;
    foe.dice.push_back(faces);
    return foe;
}

Foe Foe::Stamina(int stamina) const {
    Foe foe = *this;
    foe.row.enemyStamina = stamina;
    return foe;
}

Foe Foe::Passive(EntityEffectType type, std::vector<std::string> values) const {
    Foe foe = *this;
    foe.row.enemyEffects.push_back({type, std::move(values)});
    return foe;
}

} // namespace Kestrun
