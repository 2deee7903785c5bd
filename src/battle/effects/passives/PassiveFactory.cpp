/*
 * Builds an enemy's passive from its content row. The effect type picks the class, and
 * PassiveValues supplies the constructor arguments by position, as text or as numbers. A missing
 * value or a type without a case ends in a ContentError.
 */
#include "battle/effects/EntityEffect.h"
#include "battle/effects/passives/DeathPassives.h"
#include "battle/effects/passives/HealthPassives.h"
#include "battle/effects/passives/StandingPassives.h"
#include "battle/effects/passives/WeedEffect.h"
#include "utility/text/StringExtensions.h"

namespace Kestrun::Gameplay {
namespace {

/// Reads the values of an enemy's effect row by position.
class PassiveValues {
public:
    // Only a reference is kept, so the row has to outlive this object.
    explicit PassiveValues(const ContentEnemies::ParsedEnemyEffect& row) : row(row) {}

    const std::string& Text(std::size_t index) const {
        // Values beyond those a passive asks for are not noticed; only missing ones throw.
        if (index >= row.effectValues.size())
            throw ContentError(fmt::format("The passive {} has too few values.", EnumName(row.effectType)));
        return row.effectValues[index];
    }

    /// What is not a number counts as 1.
    int Int(std::size_t index) const { return StringExtensions::ToInt(Text(index), 1); }

    /// One or more.
    std::vector<int> AllInts() const {
        // Reading the first value unconditionally makes an empty row throw here, so HybridEffect
        // gets the one threshold it needs. The braces make a vector holding that number, not one
        // of that size.
        std::vector numbers{Int(0)};
        // The size doubles as the next index: for a row of 30, 20, 10 it starts at 1 with 30
        // stored, then reads 20 and 10.
        while (numbers.size() < row.effectValues.size())
            numbers.push_back(Int(numbers.size()));
        return numbers;
    }

private:
    const ContentEnemies::ParsedEnemyEffect& row;
};

constexpr int OssifiedDuration = 1;

} // namespace

std::shared_ptr<EntityEffect> EntityEffect::CreateEffect(const ContentEnemies::ParsedEnemyEffect& effectContent) {
    const PassiveValues values(effectContent);

    using enum EntityEffectType;
    switch (effectContent.effectType) {
    case Taunt: return std::make_shared<TauntEffect>();
    case MagicBarrier: return std::make_shared<MagicBarrierEffect>();
    case Cursed: return std::make_shared<CursedEffect>(values.Text(0));
    case Weed: return std::make_shared<WeedEffect>(values.Text(0));
    case Drunk: return std::make_shared<DrunkEffect>(values.Int(0));
    case Coward: return std::make_shared<CowardEffect>();
    case ToxicBlast: return std::make_shared<ToxicBlastEffect>(values.Int(0), values.Int(1));
    case Thorny: return std::make_shared<ThornyEffect>(values.Int(0));
    // The order in the row matters: first the missing health per step, then the bonus for each
    // step.
    case Rabid: return std::make_shared<RabidEffect>(values.Int(0), values.Int(1));
    case Heavy: return std::make_shared<HeavyEffect>(values.Int(0));
    // The thresholds are passed in row order and not sorted, so the row itself has to list them in
    // descending order.
    case Hybrid: return std::make_shared<HybridEffect>(values.AllInts(), OssifiedDuration);
    case Blooming: return std::make_shared<BloomingEffect>(values.Int(0), values.Int(1));
    case SpawnWeed: return std::make_shared<SpawnWeedEffect>(values.Text(0));
    default: throw ContentError(fmt::format("{} is not an enemy's passive.", EnumName(effectContent.effectType)));
    }
}

} // namespace Kestrun::Gameplay
