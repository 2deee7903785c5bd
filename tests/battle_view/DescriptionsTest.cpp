#include "BattleScreenTest.h"
#include "battle/actions/DieAction.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle_view/hud/GameplayUI.h"
#include "battle_view/tooltips/DescriptionLayouts.h"
#include "battle_view/tooltips/GameplayTooltipPopup.h"
#include "content/ContentConstants.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

using Side = ContentDice::ParsedDieSide;
using Texts = std::vector<std::string>;
using enum DieActionKeyword;

class Descriptions : public BattleScreenTest {
protected:
    DieSideDescription& NewBlock() const {
        game.ReachMenu();
        return Instantiate(BuildDieSideDescription, WindowController::Instance()->GetNode(), "Side", Kit::Place());
    }

    static Texts Rows(const DieSideDescription& block) {
        Texts texts;
        for (const auto* row : block.GetNode().GetAllInChildren<EffectDescription>())
            texts.push_back(row->description->GetText());
        return texts;
    }

    static std::string About(DieActionKeyword keyword) {
        return ContentDice::Instance().GetActionKeyword(keyword)->DescTranslation();
    }
};

TEST_F(Descriptions, ASideExplainsItsEffectsThenItsTargetsThenEachKeywordOnce) {
    DieSideDescription& block = NewBlock();
    const int venom = 3 * ContentConstants::Instance().venomMulti;
    block.SetSide({DieActionNumber::First, DieActionType::Damage, 4, {Self, Keen, Ranged}},
                  {DieActionNumber::Second, DieActionType::DebuffVenom, venom, {Lucky, Keen}}, {Ranged},
                  TargetType::MultiLeft);
    const auto* venomRow = ContentDice::Instance().GetEntityEffect(EntityEffectType::Venom);
    EXPECT_EQ(Rows(block), (Texts{venomRow->DescTranslation(venom, 3), Translate("keyword_cleave_left_info"),
                                  About(Ranged), About(Keen), About(Lucky)}));
    EXPECT_EQ(block.firstDieActionDesc->actionDescText->GetText(),
              Translate("combat_target_self") + " " + DieAction::GetActionDescription(DieActionType::Damage, 4));
    EXPECT_FALSE(block.firstDieActionDesc->keywordIconObject->IsActiveSelf());
    EXPECT_TRUE(block.secondDieActionDesc->keywordIconObject->IsActiveSelf());

    Side empty;
    empty.sideTarget = TargetType::None;
    block.SetSide(empty);
    EXPECT_EQ(Rows(block), Texts{Translate("dice_empty")});
    EXPECT_TRUE(block.GetNode().GetAllInChildren<DieActionDescription>().empty());
    EXPECT_FALSE(block.divider->IsActiveSelf());
}

TEST_F(Descriptions, AnActionOnTheUserSaysSoWhateverTheSideAimsAt) {
    DieSideDescription& block = NewBlock();
    block.SetSide({DieActionNumber::First, DieActionType::Damage, 9, {}},
                  {DieActionNumber::Second, DieActionType::DebuffExhaust, 2, {Self}}, {}, TargetType::Single);
    EXPECT_EQ(block.firstDieActionDesc->actionDescText->GetText(),
              DieAction::GetActionDescription(DieActionType::Damage, 9));
    EXPECT_EQ(block.secondDieActionDesc->actionDescText->GetText(),
              Translate("combat_target_self") + " " + DieAction::GetActionDescription(DieActionType::DebuffExhaust, 2));
}

TEST_F(Descriptions, AComparisonShowsOnlyWhatDiffers) {
    DieSideDescription& block = NewBlock();
    Side held;
    held.actionFirst = {DieActionType::Shield, 3, {}};
    for (const auto& [value, expected] : {std::pair{5, "(+ 2)"}, {3, ""}, {2, "(-1)"}}) {
        Side offered = held;
        offered.actionFirst.actionValue = value;
        block.SetSide(offered, &held);
        const Text& bonus = *block.firstDieActionDesc->bonusValueText;
        EXPECT_EQ(bonus.GetNode().IsActiveSelf() ? bonus.GetText() : "", expected);
    }
}

TEST_F(Descriptions, HoldingADieShowsItsPresentValueEvenWhileTheTooltipIsLeaving) {
    Face({"barrow_rat"});
    GameplayDie& die = HeroDie(1);
    die.OverwriteSideAction(die.RolledSideID(), DieActionType::Damage);
    const int printed = die.GetActionValue(DieActionNumber::First);
    Battle().Hero().AddEffect(std::make_shared<BlessedEffect>(2));

    GameplayTooltipPopup& tooltip = *GameplayUI::Instance()->tooltipPopup;
    game.Hold(die.GetNode());
    tooltip.ShowDieDescription(die);
    game.Wait(1.0);
    EXPECT_EQ(game.TextOf("Tooltip/FirstAction/Value"), std::to_string(printed + 2));

    game.Hold(Enemy(0).AssignedDice().front()->GetNode());
    game.UntilGone("Tooltip", 0.5);
}

} // namespace
} // namespace Kestrun
