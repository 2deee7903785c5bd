/*
 * Changes entities of a running battle and checks what their cards then display: flying numbers,
 * pulses, ball and shield texts, and the row of effect tiles. Damage, shields and effects are
 * mostly applied straight to the entities, while dragging and tapping tests go through the
 * pointer. A change made this way needs game time to pass before flying numbers or pulses can be
 * read, so many steps are followed by a wait. The helpers turn widgets into lists of strings,
 * which lets one comparison cover content, order and count together.
 */
#include "BattleScreenTest.h"
#include "battle/effects/buffs/NextDieBuffs.h"
#include "battle/effects/buffs/TimedBuffs.h"
#include "battle/effects/debuffs/TimedDebuffs.h"
#include "battle/effects/debuffs/VenomEffect.h"
#include "battle_view/BattleView.h"
#include "battle_view/cards/GameplayEnemyView.h"
#include "battle_view/cards/GameplayHeroView.h"
#include "battle_view/hud/GameplayHeroUI.h"
#include "battle_view/status/ActionValueText.h"
#include "battle_view/status/Ball.h"
#include "battle_view/status/EffectsViewLayout.h"
#include "battle_view/status/HealthViews.h"
#include "battle_view/status/StaminaViews.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/windows/WindowManager.h"

#include <fmt/format.h>

#include <span>

namespace Kestrun {
namespace {

using Texts = std::vector<std::string>;

class EntityViewTest : public BattleScreenTest {
protected:
    static GameplayHeroView& HeroCard() { return *GameplayHeroUI::Instance()->heroView; }

    static Texts Numbers() {
        Texts numbers;
        for (const auto* number : HeroCard().fxLayer->GetAllInChildren<ActionValueText>())
            numbers.push_back(number->text->GetText());
        return numbers;
    }

    /// Whether the digits of two numbers run into each other. A digit is about seven tenths of its size high.
    static bool RunTogether(const ActionValueText& one, const ActionValueText& other) {
        // Both distances have to be small for an overlap: numbers side by side or one above the
        // other are fine. With widths of 40 and 60, the sideways limit is 50. The height is taken
        // from the first number alone, so the check assumes that both are written in the same
        // size.
        const Vec2 apart = glm::abs(one.GetNode().Position() - other.GetNode().Position());
        return apart.x < (one.text->PreferredWidth() + other.text->PreferredWidth()) / 2 &&
               apart.y < 0.7f * one.text->Style().size;
    }

    /// Each tile's picture, and its number if it shows one.
    static Texts Tiles(const EffectsView& row) {
        Texts tiles;
        // The order of the children is the order of the row, which the expectations rely on.
        for (const auto* tile : row.GetNode().GetAllInChildren<EffectView>()) {
            tiles.push_back(tile->icon->GetSprite().Name());
            if (!tile->parameter->IsActiveSelf())
                continue;
            // The raw text still holds its markup, and a tag containing "name=time" tells a count
            // of turns from a strength. The digits come from the plain text, so three turns of
            // Weak read "effects/Weak timed 3" and a Venom of two reads "effects/Venom 2". A
            // visible parameter must begin with a number, or std::stoi throws.
            const bool timed = tile->parameterText->GetText().find("name=time") != std::string::npos;
            tiles.back() += fmt::format(" {}{}", timed ? "timed " : "", std::stoi(tile->parameterText->PlainText()));
        }
        return tiles;
    }
};

TEST_F(EntityViewTest, EveryLossHasItsNumberAndLeavesNothingBehind) {
    Face({"gloom_wolf"});
    game.Wait(2.5);
    const EntityView& card = *BattleView::CardOf(Enemy(0));
    Enemy(0).AddShield(4);
    EXPECT_EQ(card.shieldText->GetText(), "4");

    // The shield of 4 takes its part of the 7 first and 3 are left for health. Both losses get a
    // number of their own, without a sign, while the drained stamina is written as -2.
    Enemy(0).ApplyDamage(7, {});
    Enemy(0).DrainStamina(2);
    game.Wait(0.2);
    EXPECT_EQ(Numbers(), (Texts{"3", "4", "-2"}));
    const auto numbers = card.fxLayer->GetAllInChildren<ActionValueText>();
    for (std::size_t one = 0; one < numbers.size(); ++one) {
        // Comparing with earlier numbers alone visits each pair once and keeps a number from being
        // compared with itself.
        for (std::size_t other = 0; other < one; ++other)
            EXPECT_FALSE(RunTogether(*numbers[one], *numbers[other])) << one << " and " << other;
    }
    EXPECT_TRUE(card.fxLayer->Find("Hit") && card.fxLayer->Find("ShieldBreak"));
    EXPECT_FALSE(card.shieldIcon->IsActiveSelf());

    // A second hit lands before the first one's effects are cleared, so the checks below also
    // cover effects that follow each other closely. The pulse has to fade out completely and the
    // body has to return to its exact place.
    Enemy(0).ApplyDamage(1, {});
    game.Wait(6.0);
    EXPECT_EQ(card.fxLayer->ChildCount(), 0);
    EXPECT_EQ(card.damagePulse->Alpha(), 0.f);
    EXPECT_EQ(card.body->AnchoredPosition(), Vec2(0.f));

    // Damage whose source carries venom lights the poison pulse and brings no "Hit". The layer was
    // found empty just before, so a "Hit" seen here could not be left over from the earlier blows.
    Enemy(0).ApplyDamage(1, DamageSource(nullptr, {std::make_shared<VenomEffect>(1)}));
    game.Wait(0.2);
    EXPECT_GT(card.poisonPulse->Alpha(), 0.5f);
    EXPECT_FALSE(card.fxLayer->Find("Hit"));
}

TEST_F(EntityViewTest, LostStaminaFliesOverTheHeroAlsoWhileTheBattleHasNoStamina) {
    Face({"gloom_wolf"});
    game.Wait(2.5);
    // Stamina is switched off before the drain, so the number has to appear although the battle no
    // longer uses stamina.
    Battle().DisableStamina();
    Battle().Hero().DrainStamina(1);
    game.Wait(0.1);
    EXPECT_EQ(Numbers(), Texts{"-1"});
}

TEST_F(EntityViewTest, APreviewCapsOnlyHealingAndIsUndone) {
    Face({"barrow_rat"});
    HeroEntity& hero = Battle().Hero();
    const int health = hero.MaxHealth();
    const int stamina = hero.MaxStamina();
    // Health ends two below its maximum and the shield at exactly 2. Clearing the shield before
    // adding to it makes the result independent of what the hero had before.
    hero.ApplyDamage(2, {}, true);
    hero.RemoveShield();
    hero.AddShield(2);

    // Healing by 5 stops at the maximum: with 20 health, 18 + 5 is shown as "20 / 20". Stamina is
    // full and still rises above its maximum, so 3 becomes "5 / 3". The shield simply adds up to 2
    // + 3.
    HeroCard().ShowChange({.healthChange = 5, .shieldChange = 3, .staminaChange = 2});
    game.Wait(0.3);
    EXPECT_EQ(game.TextOf("HealthBall/Amount"), fmt::format("{0} / {0}", health));
    EXPECT_EQ(game.TextOf("StaminaBall/Amount"), fmt::format("{} / {}", stamina + 2, stamina));
    EXPECT_EQ(HeroCard().shieldText->GetText(), "5");

    HeroCard().HideChange();
    // Hiding the preview is animated. After the wait the second fill of the ball must be back at
    // the real level and the shield's text back at its normal scale, as well as the figures
    // themselves.
    game.Wait(0.6);
    EXPECT_EQ(game.TextOf("HealthBall/Amount"), fmt::format("{} / {}", health - 2, health));
    EXPECT_FLOAT_EQ(HeroCard().healthBall->secondaryFillImage->FillAmount(), Ball::LevelOf(health - 2, health));
    EXPECT_EQ(HeroCard().shieldText->GetText(), "2");
    EXPECT_EQ(HeroCard().shieldText->GetNode().Scale(), Vec2(1.f));
    // A maximum of zero gives an empty ball and not the result of a division by zero.
    EXPECT_EQ(Ball::LevelOf(0, 0), 0.f);
}

TEST_F(EntityViewTest, ADragLightsWhatTheDieCanStillDo) {
    Face({"barrow_rat"});
    // The check runs while the die is still held over an open spot. The die is then let go over
    // its own area and the player's move awaited, because the next drag picks up the same die
    // again.
    const auto drag = [this](auto check) {
        game.Press(HeroDie(0).GetNode());
        game.MoveTo(Vec2(540, 900));
        check();
        game.MoveTo("DiceDetectionArea");
        game.Release();
        game.AwaitPlayersMove();
    };

    // One point of stamina is missing when the die is lifted, and the label offers that one point
    // back.
    Battle().Hero().DrainStamina(1);
    drag([this] {
        EXPECT_EQ(game.TextOf("SacrificeValue"), "+1");
        EXPECT_TRUE(game.Sees("RerollHighlight") && game.Sees("SacrificeHighlight"));
    });
    // The highlights belong to the drag and must be gone once the die has been let go.
    EXPECT_FALSE(game.Sees("SacrificeValue") || game.Sees("RerollHighlight") || game.Sees("SacrificeHighlight"));

    Battle().SetSacrificingEnabled(false);
    drag([this] { EXPECT_TRUE(game.Sees("RerollHighlight") && !game.Sees("SacrificeValue")); });
}

TEST_F(EntityViewTest, OnlyAShortPressThatStaysOnTheCardOpensItsWindow) {
    Face({"barrow_rat"});
    const auto openWindows = [] { return WindowManager::Instance()->ActiveWindowsCount(); };

    // Two presses that must open nothing share one expectation: one that lasts too long, and one
    // that is short but slides off to the health ball before it ends.
    game.Hold("HeroCard", 0.25);
    game.Press("HeroCard");
    game.MoveTo("HealthBall", 0.03);
    game.Release();
    EXPECT_EQ(openWindows(), 0);

    game.Tap("HeroCard");
    EXPECT_EQ(openWindows(), 1);
}

TEST_F(EntityViewTest, TilesPutPassivesFirstAndMergeBlessingsLast) {
    Face({"barrow_rat"});
    auto& card = static_cast<GameplayEnemyView&>(*BattleView::CardOf(Enemy(0)));
    // The order of adding differs from the expected order on purpose. Taunt comes last and is
    // shown first, while the two blessings, 2 for all and 1 for this enemy, become a single tile
    // of 3 at the end.
    Enemy(0).AddEffect(std::make_shared<BlessAllEffect>(2));
    Enemy(0).AddEffect(std::make_shared<VenomEffect>(2));
    Enemy(0).AddEffect(std::make_shared<BlessedEffect>(1));
    Enemy(0).AddEffect(std::make_shared<WeakEffect>(3));
    card.AddTauntEffect();

    EXPECT_EQ(Tiles(*card.effectsView),
              (Texts{"effects/Taunt", "effects/Venom 2", "effects/Weak timed 3", "effects/Blessed 3"}));
    EXPECT_TRUE(card.tauntBorder->IsActiveSelf());

    EffectsView& side =
        Instantiate([](Node& parent) -> EffectsView& { return BuildEffectsView(parent, 40.f); }, Scenes::TopLevel());
    // The row can also describe a die's action. Self gets no tile beside the target All, and a
    // single target gets none at all. The second call replaces the tiles of the first.
    side.Refresh(TargetType::All, {DieActionKeyword::Self, DieActionKeyword::Ranged});
    EXPECT_EQ(Tiles(side), (Texts{"targets/All", "keywords/Ranged"}));
    side.Refresh(TargetType::Single, {DieActionKeyword::Keen});
    EXPECT_EQ(Tiles(side), Texts{"keywords/Keen"});
}

/// A late battle piles effects on the cards of a full row and on the hero. Every tile stays inside its place and clear
/// of the portrait's middle and of the card's figures; tiles may overlap, but never over a number, which keeps more
/// than the smallest size of text. A card with few effects shows them whole, at full size.
TEST_F(EntityViewTest, ACrowdOfEffectsStaysLegible) {
    // Gives the entity the first few of twelve different effects, so count must not exceed 12. The
    // effects are created anew on each call, so no two entities share one. The shield makes its
    // icon part of the figures that tiles must keep clear of.
    const auto afflict = [](GameplayEntity& entity, std::size_t count) {
        const std::vector<std::shared_ptr<EntityEffect>> crowd{
            std::make_shared<VenomEffect>(3),       std::make_shared<WeakEffect>(2),
            std::make_shared<MarkEffect>(1),        std::make_shared<MoldEffect>(3),
            std::make_shared<CrippledEffect>(2),    std::make_shared<ExhaustedEffect>(1),
            std::make_shared<SlowEffect>(1, 2),     std::make_shared<DazedEffect>(50, 2),
            std::make_shared<CorneredEffect>(2, 1), std::make_shared<StickyEffect>(),
            std::make_shared<ShortBreathEffect>(),  std::make_shared<StunEffect>(12)};
        for (const auto& effect : std::span(crowd).first(count))
            entity.AddEffect(effect);
        entity.AddShield(4);
    };
    Face({"barrow_rat", "barrow_rat", "barrow_rat", "barrow_rat"});
    afflict(Enemy(1), 3);
    afflict(Enemy(2), 12);
    afflict(Enemy(3), 0);
    afflict(Battle().Hero(), 12);
    game.Wait(0.2);

    // A case marked whole demands full-sized tiles that do not touch each other; the crowded enemy
    // may shrink and overlap its tiles. The hero is expected to show at least one tile more than
    // the twelve effects added here.
    const struct {
        const EntityView* card;
        std::size_t leastTiles;
        bool whole;
    } cases[]{{BattleView::CardOf(Enemy(2)), 12, false},
              {BattleView::CardOf(Battle().Hero()), 13, true},
              {BattleView::CardOf(Enemy(1)), 3, true}};
    for (const auto& [card, leastTiles, whole] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} tiles", card->GetNode().Name(), leastTiles));
        const Rect place = card->effectsView->GetNode().WorldRect();
        const Rect portrait = card->avatar->GetNode().WorldRect();
        // Cutting a quarter off each side leaves the middle half: a portrait from 0 to 200 keeps
        // 50 to 150.
        const Vec2 quarter = portrait.Size() / 4.f;
        const Rect face{portrait.min + quarter, portrait.max - quarter};
        const std::vector<Rect> figures{card->healthView->GetNode().WorldRect(),
                                        card->staminaView->GetNode().WorldRect(), card->shieldIcon->WorldRect()};

        std::vector<const EffectView*> tiles;
        for (const auto* tile : card->effectsView->GetNode().GetAllInChildren<EffectView>())
            tiles.push_back(tile);
        // Too few tiles end the test here, since the checks below would pass without having looked
        // at the missing ones.
        ASSERT_GE(tiles.size(), leastTiles);
        for (std::size_t index = 0; index < tiles.size(); ++index) {
            const Rect rect = tiles[index]->GetNode().WorldRect();
            EXPECT_GE(rect.Width(), whole ? 52.f : 40.f) << index;
            EXPECT_FLOAT_EQ(rect.Width(), rect.Height());
            EXPECT_TRUE(place.Contains(rect.min) && place.Contains(rect.max)) << index;
            EXPECT_TRUE(rect.Intersection(face).IsEmpty()) << index;
            for (const Rect& figure : figures)
                EXPECT_TRUE(rect.Intersection(figure).IsEmpty()) << index;
            if (whole) {
                for (std::size_t other = 0; other < index; ++other)
                    EXPECT_TRUE(rect.Intersection(tiles[other]->GetNode().WorldRect()).IsEmpty()) << index;
            }
            if (!tiles[index]->parameter->IsActiveSelf())
                continue;
            const Text& count = *tiles[index]->parameterText;
            const Rect band = count.GetNode().WorldRect();
            EXPECT_GE(count.FittedFontSize(), Theme::MinTextSize) << index;
            EXPECT_GE(band.Height(), Theme::MinTextSize) << index;
            EXPECT_FALSE(count.Overflows()) << index;
            // Tiles further on in the row are drawn over those before them.
            for (std::size_t later = index + 1; later < tiles.size(); ++later)
                EXPECT_TRUE(band.Intersection(tiles[later]->GetNode().WorldRect()).IsEmpty()) << index << " " << later;
        }
    }
}

} // namespace
} // namespace Kestrun
