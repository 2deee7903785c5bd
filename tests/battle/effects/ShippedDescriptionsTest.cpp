/*
 * Builds effects, spells and die actions against the shipped content and matches their
 * descriptions with the numbers that should appear in them. Expected numbers come either from the
 * value an object was made with or from the loaded tables, so rebalancing a table does not break
 * the checks as long as the texts follow it.
 */
#include "battle/actions/DieAction.h"
#include "battle/effects/EffectsTest.h"
#include "battle/spells/SpellAction.h"
#include "support/engine/AppTest.h"

namespace Kestrun {
namespace {

using testing::ContainsRegex;

/// The shipped texts must fit the numbers that the rules put into them, and the numbers that they spell out must be
/// those of the shipped tables.
using ShippedDescriptionsTest = AppTest;

/// Matches a finished text that names these numbers in this order.
auto Tells(const std::vector<int>& numbers = {}) {
    // Each number must stand alone: 17 is not found in 117 or 170. It also needs a character after
    // it, so a text may not end in the number. Without numbers the pattern accepts any text.
    std::string pattern = ".*";
    for (const int number : numbers)
        pattern += fmt::format("(^|[^0-9]){}[^0-9].*", number);
    // The second pattern refuses an empty text and one that still holds an opening brace, a hash
    // or an opening square bracket.
    return testing::AllOf(ContainsRegex(pattern), ContainsRegex("^[^{#[]+$"));
}

// The lambda holds copies of the type and values, so it can be called after the caller's arguments
// are gone.
NewEffect Passive(Effect type, std::vector<std::string> values = {}) {
    return [=] { return EntityEffect::CreateEffect({type, values}); };
}

TEST_F(ShippedDescriptionsTest, EffectsTellTheirNumbers) {
    const auto& constants = ContentConstants::Instance();
    // The values 17 and 23 differ so that a swapped order fails: Rabid tells its second value
    // first. Hybrid tells only its first threshold. An empty list does not forbid numbers, it
    // merely asks for none.
    const std::vector<std::pair<NewEffect, std::vector<int>>> cases{
        {New<MarkEffect>(1), {RoundToInt(constants.markValue)}},
        {New<WeakEffect>(1), {RoundToInt(constants.weakValue)}},
        {New<MoldEffect>(1), {RoundToInt(constants.moldValue)}},
        {New<DodgeEffect>(1), {RoundToInt(constants.dodgeValue)}},
        {New<ExhaustedEffect>(1), {RoundToInt(constants.exhaustedValue)}},
        {New<VenomEffect>(17), {17, constants.venomMulti}},
        {New<StaminaRegenEffect>(17), {17, constants.invigorateMulti}},
        {New<DeepBreathEffect>(constants.deepBreathValue, 9), {constants.deepBreathValue}},
        {New<SlowEffect>(17, 1), {17}},
        {New<CorneredEffect>(17, 1), {17}},
        {New<DazedEffect>(50, 1), {50}},
        {New<CounterEffect>(17), {17}},
        {New<BlessedEffect>(17), {17}},
        {New<BlessAllEffect>(17), {17}},
        {New<FocusedEffect>(1, 17, 23), {17, 23}},
        {New<WhiteStanceEffect>(17), {17}},
        {New<YellowStanceEffect>(17, 23), {17, 23}},
        {New<RedStanceEffect>(17, 23), {17, 23}},
        {New<GreenStanceEffect>(17, 23), {17, 23}},
        {Passive(Effect::Drunk, {"17"}), {17}},
        {Passive(Effect::Thorny, {"17"}), {17}},
        {Passive(Effect::Heavy, {"17"}), {17}},
        {Passive(Effect::Hybrid, {"23", "17"}), {23}},
        {Passive(Effect::Rabid, {"17", "23"}), {23, 17}},
        {Passive(Effect::Blooming, {"17", "23"}), {17, 23}},
        {Passive(Effect::ToxicBlast, {"17", "23"}), {17, 23}},
        {Passive(Effect::SpawnWeed, {"rat"}), {2}},
        {Passive(Effect::Weed, {"rat"}), {}},
        {Passive(Effect::Cursed, {"rat"}), {}},
        {Passive(Effect::Taunt), {}},
        {Passive(Effect::Coward), {}},
        {Passive(Effect::MagicBarrier), {}},
        {New<SecondWindEffect>(17), {}},
        {New<StressedEffect>(17), {}},
        {New<LeechEffect>(1), {}},
        {New<CrippledEffect>(1), {}},
        {New<ProtectionEffect>(1), {}},
        {New<OssifiedEffect>(1), {}},
        {New<StickyEffect>(), {}},
        {New<ShortBreathEffect>(), {}},
    };
    for (const auto& [effect, numbers] : cases)
        EXPECT_THAT(effect()->Description(), Tells(numbers)) << EnumName(effect()->Type());
}

TEST_F(ShippedDescriptionsTest, SpellsTellTheNumberOfTheirRow) {
    for (const auto& row : ContentSpells::Instance().spells) {
        // A negative value hands over to the duration: value -1 with duration 2 must tell 2. A
        // value of 0 is kept, and then no number is asked for.
        const int number = row.value >= 0 ? row.value : row.duration;
        EXPECT_THAT(SpellAction::CreateSpellAction(row.spellID)->Description(), number > 0 ? Tells({number}) : Tells());
    }
}

TEST_F(ShippedDescriptionsTest, ActionsTellTheirValueButShieldDamageItsMultiplier) {
    EXPECT_THAT(DieAction::GetActionDescription(DieActionType::Damage, 17), Tells({17}));
    // The 17 is left unchecked here, since the text names the multiplier from the constants.
    EXPECT_THAT(DieAction::GetActionDescription(DieActionType::ShieldDamage, 17),
                testing::HasSubstr(fmt::format("{}x", ContentConstants::Instance().bitingShieldMultiplier)));
}

} // namespace
} // namespace Kestrun
