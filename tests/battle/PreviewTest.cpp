#include "battle/commands/UseDieCommand.h"
#include "battle/effects/EffectsTest.h"
#include "battle/previews/DieUseResultCalculator.h"
#include "data/dice/Die.h"
#include "utility/collections/Collections.h"

#include <algorithm>
#include <array>

namespace Kestrun {
namespace {

/// A side of a shipped die, and whose it is.
struct ShippedSide {
    std::string die;
    ContentDice::ParsedDieSide row;
    bool ofHero = true;
};

/// Every side that a shipped die can show, at every tier, but the empty ones.
std::vector<ShippedSide> ShippedSides(const ContentDice& dice) {
    std::vector<ShippedSide> sides;
    const auto add = [&sides](std::string die, const ContentDice::ParsedDieSide& row, bool ofHero) {
        if (!row.IsEmpty())
            sides.push_back({fmt::format("{} side {}", die, EnumName(row.dieSideID)), row, ofHero});
    };
    for (const auto& die : dice.heroesDice) {
        for (const auto& tier : die.heroDieTiers) {
            for (const auto& side : tier.dieSides)
                add(fmt::format("{} at tier {}", die.dieName, tier.dieTier), side, true);
        }
    }
    for (const auto* list : {&dice.enemiesDice, &dice.enemiesDiceA, &dice.enemiesDiceB}) {
        for (const auto& die : *list) {
            for (const auto& side : die.enemyDieSides)
                add(fmt::format("enemy die {}", die.dieID), side, false);
        }
    }
    return sides;
}

/// The effects that the combatants carry when the die is used.
struct Setting {
    std::string name;
    std::vector<NewEffect> onUser;
    std::vector<NewEffect> onEveryone;
    std::vector<NewEffect> onHero;
    int shield = 0;
    bool mould = false;
    bool yellow = false;
};

bool Has(const ContentDice::ParsedDieAction& action, DieActionKeyword keyword) {
    return Contains(action.actionKeywords, keyword);
}

/// The preview adds up what each action would do to the battle as it stands before the use, and leaves out what biting
/// takes from its user's own shield. Where a side's first action changes the figure that its second is predicted from,
/// on the same combatant, the sum cannot meet the use: two blows through one shield, a cleanse before a mouldy shield
/// or heal, a gain of stamina before another gain or before a blow that the yellow stance pays back. Those figures are
/// not compared.
bool IsCompared(const ContentDice::ParsedDieSide& row, const Setting& setting, bool ofUser, bool aimedAtUser,
                std::string_view figure) {
    const DieActionType first = row.actionFirst.actionType;
    const DieActionType second = row.actionSecond.actionType;
    const auto isAttack = [](DieActionType type) {
        return type == DieActionType::Damage || type == DieActionType::ShieldDamage;
    };
    const bool bothElsewhere =
        !Has(row.actionFirst, DieActionKeyword::Self) && !Has(row.actionSecond, DieActionKeyword::Self);
    // A user among the targets takes both actions, as one that aims both at itself does.
    const bool bothOnUser =
        aimedAtUser || (Has(row.actionFirst, DieActionKeyword::Self) && Has(row.actionSecond, DieActionKeyword::Self));
    const bool bothOnIt = ofUser ? bothOnUser : bothElsewhere;
    if (ofUser && figure == "shield" && (first == DieActionType::ShieldDamage || second == DieActionType::ShieldDamage))
        return false;
    if (figure != "stamina" && setting.shield > 0 && isAttack(first) && isAttack(second) && !ofUser && bothOnIt)
        return false;
    if (figure != "stamina" && setting.mould && first == DieActionType::Cleanse &&
        (second == DieActionType::Shield || second == DieActionType::Heal) && bothOnIt)
        return false;
    const bool firstGains = first == DieActionType::BuffDeepBreath || first == DieActionType::RegenStamina;
    const bool secondGains = second == DieActionType::RegenStamina || (setting.yellow && isAttack(second));
    return !(figure == "stamina" && firstGains && secondGains && bothOnIt);
}

struct Figures {
    int health = 0;
    int shield = 0;
    int stamina = 0;

    static Figures Of(const GameplayEntity& entity) { return {entity.Health(), entity.Shield(), entity.Stamina()}; }
};

/// The preview of a die use must tell what the use then does: for every side of every shipped die, used by the hero
/// and by an enemy, among combatants that carry the effects that change the numbers most.
class PreviewTest : public EffectsTest {
protected:
    PreviewTest() : shipped(ContentDice::Instance()) {
        content.dice.actionKeywords = shipped.actionKeywords;
        HeroRow().heroHealth = MaxHealth;
        HeroRow().heroStamina = MaxStamina;
        HeroDice({Side(DieActionType::Damage)});
        Encounter({Foe("left", MaxHealth), Foe("middle", MaxHealth).Rolls(Side(DieActionType::Damage)),
                   Foe("right", MaxHealth)});
    }

    /// Uses the side and gives one line for each figure that the preview got wrong.
    std::vector<std::string> Compare(const ShippedSide& side, const Setting& setting) {
        Begin();
        // No dodge, no dazed turn and no escape in the white stance: chance does not go against the die.
        random.values.assign(100, 0.99f);

        std::vector<GameplayEntity*> everyone{&Hero(), &Enemy(0), &Enemy(1), &Enemy(2)};
        GameplayDie& die = side.ofHero ? HeroDie(0) : EnemyDie(1);
        die.SetDieSides(GameplayDie::ContentSides(Die::FaceCount, &side.row));
        die.CheckRolledSideFromPhysicalDie();
        GameplayEntity& user = *die.DieOwner();
        for (GameplayEntity* each : everyone) {
            each->SetHealth(MaxHealth - Wounds, false);
            each->DrainStamina(each->MaxStamina() / 2);
            each->AddShield(setting.shield);
            GiveAll(*each, setting.onEveryone);
        }
        GiveAll(user, setting.onUser);
        GiveAll(Hero(), setting.onHero);

        std::vector<std::string> wrong;
        const DieSideActionState& shows = die.RolledSide().FirstAction();
        if (shows.type != side.row.actionFirst.actionType)
            wrong.push_back(fmt::format("{} does not show on the die, which shows {}", side.die, EnumName(shows.type)));
        const std::optional<Target> target = PickTarget(die);
        if (!target) {
            // Only a side aimed at a die may find none: an untapping one while every die is unspent.
            if (die.TargetEntity() != TargetEntityType::HeroDie && die.TargetEntity() != TargetEntityType::EnemyDie)
                wrong.push_back(fmt::format("{} finds nothing to aim at", side.die));
            Leave();
            return wrong;
        }
        const std::vector<Target> targets = die.GetTargets(*target);
        const bool aimedAtUser =
            std::ranges::any_of(targets, [&user](const Target& each) { return each.Entity() == &user; });
        const ActionResult preview = DieUseResultCalculator::CalculateCommandResult(UseDieCommand(die, targets));
        std::vector<Figures> before;
        before.reserve(everyone.size());
        for (const GameplayEntity* each : everyone)
            before.push_back(Figures::Of(*each));

        const auto command = std::make_shared<UseDieCommand>(die, targets);
        Phases().ExecuteCommand(command);
        PlayUntil([&command] { return command->HasFinished(); });

        for (std::size_t index = 0; index < everyone.size(); ++index) {
            const GameplayEntity& each = *everyone[index];
            EntityChange shown;
            for (const auto& entry : preview.EntityChanges()) {
                if (entry.entity == &each)
                    shown = entry.change;
            }
            const Figures after = Figures::Of(each);
            const std::array<std::tuple<const char*, int, int>, 3> figures{
                {{"health", shown.healthChange, after.health - before[index].health},
                 {"shield", shown.shieldChange, after.shield - before[index].shield},
                 {"stamina", shown.staminaChange, after.stamina - before[index].stamina}}};
            for (const auto& [figure, previewed, done] : figures) {
                if (previewed != done && IsCompared(side.row, setting, &each == &user, aimedAtUser, figure))
                    wrong.push_back(fmt::format(
                        "{} used by {} with {}: the {} of {} is previewed {:+} but changes {:+}", side.die,
                        side.ofHero ? "the hero" : "an enemy", setting.name, figure,
                        each.IsHero() ? "the hero" : static_cast<const EnemyEntity&>(each).EnemyID(), previewed, done));
            }
        }
        Leave();
        return wrong;
    }

    const ContentDice shipped;

private:
    static constexpr int MaxHealth = 200;
    static constexpr int Wounds = 50;
    static constexpr int MaxStamina = 12;

    /// The middle enemy, so that every shape reaches as far as it can, or else the first target that the die may
    /// be aimed at other than its user.
    static std::optional<Target> PickTarget(GameplayDie& die) {
        const std::vector<Target> targets = die.GetPossibleTargets();
        for (const Target& target : targets) {
            if (target.Entity() == &Enemy(1) && die.DieOwner() != &Enemy(1))
                return target;
        }
        for (const Target& target : targets) {
            if (target.Entity() != die.DieOwner() || die.Target() == TargetType::Self)
                return target;
        }
        return targets.empty() ? std::nullopt : std::optional(targets.front());
    }
};

TEST_F(PreviewTest, ThePreviewOfEveryShippedSideTellsWhatItsUseDoes) {
    const auto& constants = content.constants;
    const std::vector<Setting> settings{
        {.name = "no effects"},
        {.name = "a crippled and slow user",
         .onUser = {New<CrippledEffect>(2), New<SlowEffect>(constants.slowValue, 2)}},
        {.name = "a weak and blessed user", .onUser = {New<WeakEffect>(2), New<BlessedEffect>(2)}},
        {.name = "marked and mouldy combatants", .onEveryone = {New<MarkEffect>(2), New<MoldEffect>(2)}, .mould = true},
        {.name = "shields", .shield = 3},
        {.name = "the hero in the white stance", .onHero = {New<WhiteStanceEffect>(50)}},
        {.name = "the hero in the yellow stance", .onHero = {New<YellowStanceEffect>(1, 1)}, .yellow = true},
        {.name = "the hero in the red stance", .onHero = {New<RedStanceEffect>(2, 1)}},
        {.name = "the hero in the green stance", .onHero = {New<GreenStanceEffect>(1, 1)}},
    };
    const std::vector<ShippedSide> sides = ShippedSides(shipped);
    ASSERT_GT(sides.size(), 300U);

    Start();
    std::vector<std::string> wrong;
    for (const ShippedSide& side : sides) {
        for (const Setting& setting : settings) {
            for (std::string& line : Compare(side, setting))
                wrong.push_back(std::move(line));
        }
    }
    EXPECT_TRUE(wrong.empty()) << wrong.size() << " figures differ:\n" << fmt::format("{}", fmt::join(wrong, "\n"));
}

} // namespace
} // namespace Kestrun
