#pragma once

#include "battle/effects/StanceEffects.h"
#include "battle/effects/buffs/LastingBuffs.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/effects/buffs/StaminaRegenEffect.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/StressedEffect.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "support/rules/BattleTest.h"

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace Kestrun {

using Effect = EntityEffectType;
using Keyword = DieActionKeyword;

/// An effect for a row of a table, to be made once the battle runs: `New<VenomEffect>(3)`.
using NewEffect = std::function<std::shared_ptr<EntityEffect>()>;

template <class Class, class... Args>
NewEffect New(Args... args) {
    return [args...] { return std::make_shared<Class>(args...); };
}

/// The two numbers of a carried effect.
struct Numbers {
    int value = 0;
    int duration = EntityEffect::Endless;

    bool operator==(const Numbers&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Numbers& numbers) {
        return out << numbers.value << " for " << numbers.duration;
    }
};

inline std::optional<Numbers> Carried(const GameplayEntity& entity, Effect type) {
    const auto effect = entity.GetEffect(type);
    return effect ? std::optional(Numbers{effect->Value(), effect->Duration()}) : std::nullopt;
}

/// A battle in which Venom and Invigorated are worth 2 a turn, so that their values and durations differ.
class EffectsTest : public BattleTest {
protected:
    EffectsTest() { content.constants.venomMulti = content.constants.invigorateMulti = 2; }

    static void GiveAll(GameplayEntity& entity, const std::vector<NewEffect>& effects) {
        for (const NewEffect& effect : effects)
            entity.AddEffect(effect());
    }
};

/// One battle for each row of a table.
template <class Row>
class EffectsTable : public EffectsTest, public testing::WithParamInterface<Row> {};

inline constexpr auto RowName = [](const auto& info) { return std::string(info.param.name); };

} // namespace Kestrun
