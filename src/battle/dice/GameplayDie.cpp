/*
 * Carries one battle die through its life: sides are built from content, the die goes on the
 * table, and the face on top is read into `rolledSideID`. From then on the queries about actions,
 * keywords and values look at that side unless they are given another. A use has two halves,
 * `Notify_DieUse` and then `Notify_DieUsed`, and the second needs an owner. Changes that show on
 * the face end in `Redraw`, which hands the die to the view; position and size are left to the
 * table.
 */
#include "battle/dice/GameplayDie.h"

#include "battle/GameplayCore.h"
#include "battle/GameplayEvents.h"
#include "battle/actions/DieAction.h"
#include "battle/enemies/GameplayEnemiesController.h"
#include "battle/hero/HeroEntity.h"
#include "battle/presentation/BattlePresentation.h"
#include "battle/presentation/IDiceTable.h"
#include "battle/uniques/HeroUnique.h"
#include "data/dice/Die.h"
#include "engine/routines/WhileRunning.h"

#include <algorithm>

namespace Kestrun::Gameplay {
namespace {

// A missing row and a row without values both become a null pointer, so one `Required` call
// reports either.
float KeywordValue(DieActionKeyword keyword) {
    const auto* row = ContentDice::Instance().GetActionKeyword(keyword);
    return Required(row && !row->values.empty() ? row->values.data() : nullptr, "value for the keyword {}",
                    EnumName(keyword));
}

// The cast drops the fraction: 1.5 counts as 1.
int WholeKeywordValue(DieActionKeyword keyword) {
    return static_cast<int>(KeywordValue(keyword));
}

/// Mana is of no use before spells are, so the first side that gives it shows side V instead.
void ReplaceManaSide(GameplayDie::ContentSides& sides) {
    const auto mana = std::ranges::find_if(sides, [](const ContentDice::ParsedDieSide* side) {
        return side->actionFirst.actionType == DieActionType::RegenMana ||
               side->actionSecond.actionType == DieActionType::RegenMana;
    });
    const auto fifth = std::ranges::find(sides, DieSideID::V, &ContentDice::ParsedDieSide::dieSideID);
    // Only the pointer in the caller's list is replaced, so the shared content stays as it is. A
    // die without a mana side, or without side V, is left alone.
    if (mana != sides.end() && fifth != sides.end())
        *mana = *fifth;
}

} // namespace

void GameplayDie::AssignOwner(GameplayEntity& owner) {
    dieOwner = owner;
    // Values on the face include the owner's Blessed effects, so a change to the owner's effects
    // has to redraw the die.
    ownerEffects = owner.OnEffectsChanged.Subscribe([this] { Redraw(); });
}

void GameplayDie::Init(Content::DieType type, const ContentDice::ParsedDie& content) {
    Init(type, content, content.DieSides());
}

void GameplayDie::Init(const Die& heroDie) {
    const auto sides = heroDie.GetDieCurrentSides();
    Init(heroDie.DieType(), heroDie.DieContent(), {sides.begin(), sides.end()});
}

void GameplayDie::Init(Content::DieType type, const ContentDice::ParsedDie& content, ContentSides sides) {
    dieContent = &content;
    dieType = type;
    if (!BattlePresentation::Host().SpellsUnlocked())
        ReplaceManaSide(sides);
    // On the first `Init` the redraw that this ends in is swallowed, because `onTable` is still
    // false and the view has nothing to show yet.
    SetDieSides(sides);

    // The table has to hold the die before it is asked for the top face, and `onTable` has to be
    // set before the check below for its redraw to reach the view.
    table->Add(*this);
    onTable = true;
    CheckRolledSideFromPhysicalDie();
}

void GameplayDie::Redraw() {
    if (onTable && !GetNode().IsDoomed())
        BattlePresentation::View().DieChanged(*this);
}

DieSide* GameplayDie::GetDieSide(int index) const {
    return index >= 0 && index < std::ssize(dieSides) ? dieSides[static_cast<std::size_t>(index)].get() : nullptr;
}

// `rolledSideID` is kept, so the new list must reach that index: with index 5 on top and only four
// sides, `RolledSide` would throw.
void GameplayDie::SetDieSides(const ContentSides& sides) {
    dieSides.clear();
    for (const auto* content : sides)
        dieSides.emplace_back(std::make_unique<DieSide>(*this, *content))->OnSideChanged.AddListener([this] {
            Redraw();
        });
    ShowEffects();
}

void GameplayDie::OverwriteSideAction(int sideIndex, DieActionType type) {
    if (DieSide* side = GetDieSide(sideIndex)) {
        side->SetActionType(DieActionNumber::First, type);
        side->SetActionType(DieActionNumber::Second, DieActionType::None);
    }
}

void GameplayDie::CheckRolledSideFromPhysicalDie() {
    usable = true;
    // The table counts faces from 1 and the sides from 0, so face 5 is side 4.
    rolledSideID = table->TopFace(*this) - 1;
    // Takes off a bonus that the same side kept from an earlier roll; otherwise it would compound.
    // With a factor of 2, a side worth 4 becomes 8, and landing on it again gives 8, not 16.
    RestoreRollBonuses();

    // Meant: every roll but the hero's opening one is lucky, those of the enemies too.
    const auto bonus =
        GameplayCore::Instance()->ArePlayerDiceAutoRolling() ? DieActionKeyword::Blitz : DieActionKeyword::Lucky;
    for (const DieActionNumber number : DieActionNumbers) {
        if (HasKeyword(number, bonus))
            RolledSide().GetAction(number).MultiplyValue(KeywordValue(bonus));
    }
    Redraw();
}

void GameplayDie::RestoreRollBonuses() {
    for (const DieActionNumber number : DieActionNumbers) {
        // Actions without either keyword are skipped and so keep what they have gained, such as
        // the additions of Sharp.
        if (HasKeyword(number, DieActionKeyword::Blitz) || HasKeyword(number, DieActionKeyword::Lucky))
            RolledSide().GetAction(number).RestoreContentValue();
    }
}

bool GameplayDie::HasAction(DieActionType type) const {
    return GetActionType(DieActionNumber::First) == type || GetActionType(DieActionNumber::Second) == type;
}

bool GameplayDie::HasKeyword(DieActionNumber number, DieActionKeyword keyword) const {
    return RolledSide().HasKeyword(number, keyword);
}

// The bonuses are added in turn. A base of 4 with Composed worth 2 and three enemies alive gives
// 10, and a Blessed of 1 makes it 11. Composed needs neither an owner nor a buffable action, while
// the blessings and the passive need both.
int GameplayDie::GetActionValue(DieActionNumber number, const DieSide* side) const {
    if (!side)
        side = &RolledSide();

    int value = side->GetActionValue(number);
    if (side->HasKeyword(number, DieActionKeyword::Composed))
        value +=
            GameplayEnemiesController::Instance()->AliveEnemyCount() * WholeKeywordValue(DieActionKeyword::Composed);
    if (dieOwner && DieAction::CanBeBuffed(side->GetActionType(number))) {
        value += dieOwner->EffectValue(EntityEffectType::Blessed) + dieOwner->EffectValue(EntityEffectType::BlessedAll);
        value += PassiveBonus(*side, number);
    }
    return value;
}

// Reads `dieOwner` unchecked, so the caller must have made sure that there is one. Damage that is
// marked Self gets no bonus, or the hero's own passive would make the die hurt its user more.
int GameplayDie::PassiveBonus(const DieSide& side, DieActionNumber number) const {
    const HeroEntity* hero = dieOwner->AsHero();
    const bool hurtsUser =
        side.GetActionType(number) == DieActionType::Damage && side.HasKeyword(number, DieActionKeyword::Self);
    return hero && hero->HeroUnique() && !hurtsUser ? hero->HeroUnique()->ActionValueBonus() : 0;
}

void GameplayDie::AddTemporaryKeyword(DieActionKeyword keyword) {
    temporaryKeywords.push_back(keyword);
    Redraw();
}

void GameplayDie::ClearTemporaryKeywords() {
    temporaryKeywords.clear();
    Redraw();
}

void GameplayDie::AllowUse(bool allow) {
    usable = allow;
    Redraw();
}

void GameplayDie::Untap() {
    // Both flags are set before `AllowUse`, whose redraw then shows the final state.
    sacrificed = false;
    untapped = true;
    AllowUse(true);
}

void GameplayDie::SetSacrificed(bool value) {
    sacrificed = value;
    // Works one way only: a sacrifice takes the use away, but clearing the flag does not give it
    // back, since `usable` is false by then. `Untap`, `ResetState` or reading a new roll does
    // that.
    AllowUse(usable && !sacrificed);
}

bool GameplayDie::Shackled() const {
    return dieOwner && dieOwner->IsDieShackled(*this);
}

void GameplayDie::UnselectDice() {
    // The flag is cleared and tested in one step, so a die that was not in the tray keeps its size
    // untouched.
    if (std::exchange(selected, false))
        SetAsDefault();
}

void GameplayDie::ResetState() {
    // Acts on the side that is on top now, so it has to run before another roll moves
    // `rolledSideID` away from the side that got the bonus.
    RestoreRollBonuses();
    UnselectDice();
    sacrificed = false;
    untapped = false;
    usable = true;
    // Comes last because it redraws, and the face should show the flags set above.
    ClearTemporaryKeywords();
}

void GameplayDie::Notify_DieUse() {
    // Flurry leaves the die usable, and Momentum below waives the stamina. The die is spent and
    // paid for before the event, so listeners find it in that state.
    if (!RolledSide().HasKeyword(DieActionKeyword::Flurry))
        AllowUse(false);
    if (!RolledSide().HasKeyword(DieActionKeyword::Momentum))
        dieOwner->DrainStamina(RolledSide().StaminaCost());
    GameplayEvents::OnDieUseStart.Raise(*this);
}

void GameplayDie::Notify_DieUsed() {
    DieSide& side = RolledSide();
    // Crippled charges the cost of this use, so it is read before Keen lowers it.
    if (const auto crippled = dieOwner->GetEffect(EntityEffectType::Crippled))
        dieOwner->ApplyDamage(side.StaminaCost(), DamageSource(nullptr, {crippled}), true);

    // Keen and Sharp last for the rest of the battle.
    if (side.HasKeyword(DieActionKeyword::Keen))
        side.SetRawStaminaCost(side.RawStaminaCost() - WholeKeywordValue(DieActionKeyword::Keen));
    for (const DieActionNumber number : DieActionNumbers) {
        // Each use adds again: with Sharp worth 1, a value of 4 stands at 7 after three uses.
        if (side.HasKeyword(number, DieActionKeyword::Sharp))
            side.GetAction(number).AddValue(WholeKeywordValue(DieActionKeyword::Sharp));
    }
    Redraw();
    GameplayEvents::OnDieUsed.Raise(*this);
}

void GameplayDie::ShowEffects() {
    effectsShown = true;
    Redraw();
}

void GameplayDie::HideEffects() {
    effectsShown = false;
    Redraw();
}

Routine GameplayDie::MoveToOriginPos() {
    co_await NextFrame();
    // Checked after the wait, because within that frame the die may have been doomed or the table
    // may have begun to move it.
    if (GetNode().IsDoomed() || table->IsMoving(*this))
        co_return;
    // A named local lives across the `co_await` below, so `moving` covers the whole glide.
    const WhileRunning gliding(moving, *this);
    co_await table->ReturnHome(*this);
}

void GameplayDie::MoveToOriginPosInstant() {
    table->ReturnHomeAtOnce(*this);
}

void GameplayDie::RestartPosition() {
    table->RestartPosition(*this);
}

void GameplayDie::SetAsDefault() {
    table->RestoreSize(*this);
}

} // namespace Kestrun::Gameplay
