#pragma once

#include "battle/BattleFwd.h"
#include "battle/dice/DieSide.h"
#include "battle/targets/Target.h"
#include "content/ContentDice.h"

#include <memory>
#include <vector>

namespace Kestrun::Gameplay {

/// A die in battle: six sides, the one that is on top, and whether its owner may still use it. Its body and its faces
/// belong to the dice table and the view; the view reports the pointer to `DieOwner()`.
class GameplayDie final : public Component {
public:
    using ContentSides = std::vector<const ContentDice::ParsedDieSide*>;

    explicit GameplayDie(Ref<IDiceTable> table) : table(std::move(table)) {}

    void AssignOwner(GameplayEntity& owner);
    /// Both put the die on its table and read the side that is on top.
    void Init(Content::DieType type, const ContentDice::ParsedDie& content);
    void Init(const Die& heroDie);

    const ContentDice::ParsedDie& DieContent() const { return *dieContent; }
    int DieID() const { return dieContent->dieID; }
    Content::DieType DieType() const { return dieType; }
    const Ref<GameplayEntity>& DieOwner() const { return dieOwner; }

    // Sides

    /// In face order.
    const std::vector<std::unique_ptr<DieSide>>& DieSides() const { return dieSides; }
    /// From 0; null outside the die.
    DieSide* GetDieSide(int index) const;
    /// Destroys the present sides. The same index stays on top. The content has to outlive the die.
    void SetDieSides(const ContentSides& sides);
    /// For the debug tools: the side is left with this one action.
    void OverwriteSideAction(int sideIndex, DieActionType type);

    /// From 0.
    int RolledSideID() const { return rolledSideID; }
    DieSide& RolledSide() const { return *dieSides.at(static_cast<std::size_t>(rolledSideID)); }
    /// Reads a roll: the die is usable again, and Blitz or Lucky applies.
    void CheckRolledSideFromPhysicalDie();

    // These are about the rolled side.
    TargetType Target() const { return RolledSide().TargetType(); }
    TargetEntityType TargetEntity() const { return RolledSide().TargetEntityType(); }
    bool HasAction(DieActionNumber number) const { return RolledSide().HasAction(number); }
    bool HasAction(DieActionType type) const;
    DieActionType GetActionType(DieActionNumber number) const { return RolledSide().GetActionType(number); }
    bool HasKeyword(DieActionNumber number, DieActionKeyword keyword) const;
    /// With every bonus. Of the rolled side unless another is given.
    int GetActionValue(DieActionNumber number, const DieSide* side = nullptr) const;

    /// They last until the die's next reset.
    const std::vector<DieActionKeyword>& TemporaryKeywords() const { return temporaryKeywords; }
    void AddTemporaryKeyword(DieActionKeyword keyword);
    void ClearTemporaryKeywords();

    // State in this turn

    bool CanBeUsed() const { return usable; }
    void AllowUse(bool allow);
    bool Untapped() const { return untapped; }
    /// Makes a spent or sacrificed die usable again.
    void Untap();
    bool Sacrificed() const { return sacrificed; }
    void SetSacrificed(bool value);
    bool Shackled() const;
    /// Whether the player may drag it.
    bool IsInteractable() const { return interactable; }
    void AllowInteraction(bool allow) { interactable = allow; }
    /// Whether it has been gathered into the tray.
    bool IsSelected() const { return selected; }
    void SelectDice() { selected = true; }
    void UnselectDice();
    void ResetState();

    /// The first half of a use: the die is spent and paid for.
    void Notify_DieUse(); // NOLINT(readability-identifier-naming)
    /// The second half: Crippled, Keen and Sharp.
    void Notify_DieUsed(); // NOLINT(readability-identifier-naming)

    // Targets of the rolled side

    bool IsTargetCorrect(const Gameplay::Target& target) const { return target.IsCorrect(*this); }
    bool CorrectEntityType(const GameplayEntity& targetEntity) const;
    /// Where a drag may end: the hero and its dice, then each enemy and its dice.
    std::vector<Gameplay::Target> GetPossibleTargets() const;
    /// The same among these combatants and their dice.
    std::vector<Gameplay::Target> GetPossibleTargets(const EntityTarget& hero,
                                                     const std::vector<EntityTarget>& enemies) const;
    /// What a use hits when the die is dropped on this target.
    std::vector<Gameplay::Target> GetTargets(const Gameplay::Target& selectedTarget) const;
    static std::vector<Gameplay::Target> GetMultiTargets(const Gameplay::Target& selectedTarget, TargetType shape);

    // Looks

    bool IsGrayedOut() const { return sacrificed || !usable || Shackled(); }
    /// Whether the rolled face shows its target and keyword icons; it does not during a throw.
    bool AreEffectsShown() const { return effectsShown; }
    void ShowEffects();
    void HideEffects();
    /// Whether it is gliding to its slot.
    bool Moving() const { return moving; }
    Routine MoveToOriginPos();
    void MoveToOriginPosInstant();
    /// Back on its slot, stopped, but not squared up.
    void RestartPosition();
    void SetAsDefault();

private:
    void Init(Content::DieType type, const ContentDice::ParsedDie& content, ContentSides sides);
    void RestoreRollBonuses();
    int PassiveBonus(const DieSide& side, DieActionNumber number) const;
    void Redraw();

    Ref<IDiceTable> table;
    const ContentDice::ParsedDie* dieContent = nullptr;
    Content::DieType dieType = Content::DieType::None;
    Ref<GameplayEntity> dieOwner;
    Subscription ownerEffects;
    std::vector<std::unique_ptr<DieSide>> dieSides;
    int rolledSideID = 0;
    std::vector<DieActionKeyword> temporaryKeywords;
    bool onTable = false;
    bool selected = false;
    bool interactable = true;
    bool usable = false;
    bool sacrificed = false;
    bool untapped = false;
    bool moving = false;
    bool effectsShown = true;
};

} // namespace Kestrun::Gameplay
