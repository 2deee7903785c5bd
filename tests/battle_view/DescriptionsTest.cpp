/*
 * Checks the texts and pictures that explain die sides, effects and entities, and the tooltip
 * panel that carries them. Most tests build one description block in the menu, feed it hand-made
 * sides and read back its rows, since no battle is needed for that. The tooltip tests run in a
 * battle, where the panel slides and a die's value can be changed by buffs. Expected texts come
 * from the same translations as the shown ones, so the tests hold on to order and choice, not to
 * wording.
 */
#include "BattleScreenTest.h"
#include "battle/actions/DieAction.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle_view/hud/GameplayUI.h"
#include "battle_view/tooltips/DescriptionLayouts.h"
#include "battle_view/tooltips/GameplayTooltipPopup.h"
#include "battle_view/tooltips/TooltipContents.h"
#include "content/ContentConstants.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"
#include "ui/windows/WindowController.h"

#include <functional>

namespace Kestrun {
namespace {

using Side = ContentDice::ParsedDieSide;
using Texts = std::vector<std::string>;
using enum DieActionKeyword;

class Descriptions : public BattleScreenTest {
protected:
    DieSideDescription& NewBlock() const {
        // The block hangs under the window controller's node, so a scene that has one must be up
        // first.
        game.ReachMenu();
        return Instantiate(BuildDieSideDescription, WindowController::Instance()->GetNode(), "Side", Kit::Place());
    }

    // Collects the explanation rows in the order of the node tree, so a comparison with it checks
    // their order as well as their texts.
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
    // The row states venom by two figures, the whole value and that value divided by the
    // multiplier. Starting from 3 times the multiplier makes the second one exactly 3.
    const int venom = 3 * ContentConstants::Instance().venomMulti;
    block.SetSide({DieActionNumber::First, DieActionType::Damage, 4, {Self, Keen, Ranged}},
                  {DieActionNumber::Second, DieActionType::DebuffVenom, venom, {Lucky, Keen}}, {Ranged},
                  TargetType::MultiLeft);
    const auto* venomRow = ContentDice::Instance().GetEntityEffect(EntityEffectType::Venom);
    // The side's own keywords come first, then those of the first and the second action, with
    // repeats dropped: Ranged, then Keen, then Lucky. Self gets no row, because the action's
    // sentence already says it.
    EXPECT_EQ(Rows(block), (Texts{venomRow->DescTranslation(venom, 3), Translate("keyword_cleave_left_info"),
                                  About(Ranged), About(Keen), About(Lucky)}));
    EXPECT_EQ(block.firstDieActionDesc->actionDescText->GetText(),
              Translate("combat_target_self") + " " + DieAction::GetActionDescription(DieActionType::Damage, 4));
    EXPECT_FALSE(block.firstDieActionDesc->keywordIconObject->IsActiveSelf());
    EXPECT_TRUE(block.secondDieActionDesc->keywordIconObject->IsActiveSelf());

    Side empty;
    empty.sideTarget = TargetType::None;
    // The same block is filled again, so the rows, actions and divider of the full side must all
    // make way for a single line.
    block.SetSide(empty);
    EXPECT_EQ(Rows(block), Texts{Translate("dice_empty")});
    EXPECT_TRUE(block.GetNode().GetAllInChildren<DieActionDescription>().empty());
    EXPECT_FALSE(block.divider->IsActiveSelf());
}

TEST_F(Descriptions, AnActionOnTheUserSaysSoWhateverTheSideAimsAt) {
    DieSideDescription& block = NewBlock();
    block.SetSide({DieActionNumber::First, DieActionType::Damage, 9, {}},
                  {DieActionNumber::Second, DieActionType::DebuffExhaust, 2, {Self}}, {}, TargetType::Single);
    // Self belongs to one action only: the second is marked as aimed at the user, while the first
    // follows the side's target and gets no prefix.
    EXPECT_EQ(block.firstDieActionDesc->actionDescText->GetText(),
              DieAction::GetActionDescription(DieActionType::Damage, 9));
    EXPECT_EQ(block.secondDieActionDesc->actionDescText->GetText(),
              Translate("combat_target_self") + " " + DieAction::GetActionDescription(DieActionType::DebuffExhaust, 2));
}

TEST_F(Descriptions, AnActionLineShowsArtAndAValueOnlyForTheTypesThatHaveThem) {
    DieSideDescription& block = NewBlock();
    const DieActionDescription& line = *block.firstDieActionDesc;
    const struct {
        DieActionType type;
        std::vector<std::string> pictures;
        const char* value;
    } cases[] = {
        {DieActionType::Damage, {"battle/damage"}, "4"},
        {DieActionType::Shield, {"battle/shield"}, "4"},
        {DieActionType::Heal, {"icons/health"}, ""},
        // Neither an effect nor a value of its own: the sentence alone says what the action does.
        {DieActionType::ShieldDamage, {}, ""},
    };
    for (const auto& [type, pictures, value] : cases) {
        block.SetSide({DieActionNumber::First, type, 4, {}}, {DieActionNumber::Second, DieActionType::None, 0, {}}, {},
                      TargetType::Single);
        std::vector<std::string> shown;
        for (const Image* image : line.bgImage->GetNode().Parent()->GetAllInChildren<Image>()) {
            // An image without a sprite does not count as art, so an empty slot in the line may
            // stay in place.
            if (image->GetSprite())
                shown.push_back(image->GetSprite().Name());
        }
        EXPECT_EQ(shown, pictures) << EnumName(type);
        EXPECT_EQ(line.actionValueText->GetText(), value) << EnumName(type);
    }
}

TEST_F(Descriptions, AComparisonShowsOnlyWhatDiffers) {
    DieSideDescription& block = NewBlock();
    Side held;
    held.actionFirst = {DieActionType::Shield, 3, {}};
    // Against a held 3, an offered 5 reads as 2 more, 3 as nothing and 2 as 1 less. The space
    // after the plus and its absence after the minus are part of the expected text.
    for (const auto& [value, expected] : {std::pair{5, "(+ 2)"}, {3, ""}, {2, "(-1)"}}) {
        Side offered = held;
        offered.actionFirst.actionValue = value;
        block.SetSide(offered, &held);
        const Text& bonus = *block.firstDieActionDesc->bonusValueText;
        // A hidden label counts as empty, whatever text it still holds from the side before.
        EXPECT_EQ(bonus.GetNode().IsActiveSelf() ? bonus.GetText() : "", expected);
    }
}

/// A row is used again and again. One that says the side does nothing, or whom it hits, names no effect that it
/// explained before.
TEST_F(Descriptions, ARowThatNamesNothingKeepsNoEarlierName) {
    game.ReachMenu();
    EffectDescription& row = Instantiate(BuildEffectDescription, WindowController::Instance()->GetNode());
    const auto shownName = [&row] {
        // Asks for the whole hierarchy, because the name can also be hidden by a parent that is
        // switched off.
        return row.effectName->GetNode().IsActiveInHierarchy() ? row.effectName->GetText() : "";
    };
    for (const auto& [explain, text] : std::initializer_list<std::pair<std::function<void()>, std::string>>{
             {[&row] { row.SetNoEffect(); }, Translate("dice_empty")},
             {[&row] { row.SetTarget(TargetType::All); }, Translate("keyword_whirl_info")}}) {
        row.SetEffect(EntityEffectType::Venom, 6, 3);
        // Makes sure that there is a name to lose. Without it the last check would pass even if
        // the row had never shown one.
        ASSERT_FALSE(shownName().empty());
        explain();
        EXPECT_EQ(row.description->GetText(), text);
        EXPECT_EQ(shownName(), "");
    }
}

/// The panel waits above its place by its offset, far enough to be out of sight whatever it shows; a show on its
/// way out brings it back, and it goes only when a hide has run its course.
TEST_F(Descriptions, TheTooltipSlidesByItsOffsetAndComesBackWhenShownOnItsWayOut) {
    Face({"barrow_rat"});
    GameplayTooltipPopup& tooltip = *GameplayUI::Instance()->tooltipPopup;
    Node& panel = tooltip.GetNode();
    GameplayDie& die = HeroDie(1);
    // Gives the rolled side an effect, so that the tooltip has something to explain whatever was
    // rolled.
    die.OverwriteSideAction(die.RolledSideID(), DieActionType::DebuffVenom);
    tooltip.ShowDieDescription(die);
    game.Wait(0.5);
    // Read after the slide has come to rest; the later positions are measured against it.
    const float shownY = panel.AnchoredPosition().y;

    tooltip.DoHidePanel();
    // Short enough to catch the panel on its way out. The hide already begun must neither switch
    // it off nor leave it off its place.
    game.Wait(0.1);
    tooltip.ShowEntityDescription(Battle().Hero());
    game.Wait(0.5);
    EXPECT_TRUE(panel.IsActiveSelf());
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, shownY);

    // The most that a side can say: two effects, its targets and six keywords.
    tooltip.ShowDieDescription(die);
    // Written straight into the open tooltip, which spares the test a real die with such a side.
    tooltip.dieSideContent->dieSideDescription->SetSide(
        {DieActionNumber::First, DieActionType::DebuffVenom, 6, {Penetration, Ranged, Keen}},
        {DieActionNumber::Second, DieActionType::DebuffWeak, 2, {Lucky, Sharp}}, {Flurry}, TargetType::MultiLeft);
    game.Wait(0.1);
    // Taken while the panel is still shown and after its layout has had time to grow around the
    // new text.
    const float height = panel.Size().y;
    tooltip.DoHidePanel();
    // A second hide during the first must not add the offset again: the panel ends one offset
    // above its place, not two.
    tooltip.DoHidePanel();
    game.Wait(0.5);
    EXPECT_FALSE(panel.IsActiveSelf());
    EXPECT_FLOAT_EQ(panel.AnchoredPosition().y, shownY + tooltip.hideYOffset);
    EXPECT_GE(shownY + tooltip.hideYOffset, height) << "the hidden panel hangs into the screen";
}

TEST_F(Descriptions, HoldingADieShowsItsPresentValueEvenWhileTheTooltipIsLeaving) {
    Face({"barrow_rat"});
    GameplayDie& die = HeroDie(1);
    die.OverwriteSideAction(die.RolledSideID(), DieActionType::Damage);
    // Read before the blessing is given, so that the 2 can be told apart from the die's own value.
    const int printed = die.GetActionValue(DieActionNumber::First);
    Battle().Hero().AddEffect(std::make_shared<BlessedEffect>(2));

    GameplayTooltipPopup& tooltip = *GameplayUI::Instance()->tooltipPopup;
    game.Hold(die.GetNode());
    tooltip.ShowDieDescription(die);
    game.Wait(1.0);
    // The buff counts in what the tooltip shows: the player sees the value that the die has now,
    // not the one on its face.
    EXPECT_EQ(game.TextOf("Tooltip/FirstAction/Value"), std::to_string(printed + 2));

    game.Hold(Enemy(0).AssignedDice().front()->GetNode());
    game.UntilGone("Tooltip", 0.5);
}

} // namespace
} // namespace Kestrun
