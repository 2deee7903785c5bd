/*
 * Checks how a dialogue is shown two sentences at a time, in an upper and a lower panel, and that
 * a battle waits for it. The window tests step back and forth and compare what is visible once the
 * fades are over, through Shown. The battle test goes through the opening and the closing dialogue
 * of a level.
 */
#include "BattleScreenTest.h"
#include "battle_view/dialogues/DialogueWindow.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

class DialogueTest : public BattleScreenTest {
protected:
    /// A hero and an enemy take turns; any four texts will do.
    void OpenFourSentences() {
        game.ReachMenu();
        // Each sentence is a speaker and a text key. The first two share one page and the last two
        // the next, so the enemy speaks once below and once above.
        window = WindowController::Instance()->ShowDialoguePopup({.sentences = {{"sir_ralf", "info_health"},
                                                                                {"barrow_king", "info_stamina"},
                                                                                {"barrow_king", "info_mana"},
                                                                                {"sir_ralf", "pause_title"}}});
    }

    /// The sentences that are seen once all has come to rest, as "upper/lower".
    std::string Shown() const {
        game.Wait(0.6);
        const auto read = [](const DialoguePanel& panel) {
            // A faded panel may still hold its old text, so the alpha decides what counts as seen.
            return panel.canvasGroup->Alpha() > 0.f ? panel.dialogueText->GetText() : "";
        };
        return read(window->upperDialoguePanel) + "/" + read(window->lowerDialoguePanel);
    }

    Ref<DialogueWindow> window;
};

TEST_F(DialogueTest, SentencesComeInPairsAndSpeakersFaceInward) {
    OpenFourSentences();
    EXPECT_EQ(Shown(), "Health/");
    game.Tap("Next");
    EXPECT_EQ(Shown(), "Health/Stamina");
    EXPECT_TRUE(window->upperDialoguePanel.characterAvatar->IsMirrored());
    EXPECT_TRUE(window->lowerDialoguePanel.characterAvatar->IsMirrored());
    game.Tap("Next");
    EXPECT_EQ(Shown(), "Mana/");
    // The same enemy was mirrored in the lower panel. The direction depends on speaker and panel
    // together, not on the speaker alone.
    EXPECT_FALSE(window->upperDialoguePanel.characterAvatar->IsMirrored());
    game.Tap("Previous");
    EXPECT_EQ(Shown(), "Health/Stamina");
    game.Tap("Previous");
    EXPECT_EQ(Shown(), "Health/");
}

TEST_F(DialogueTest, AStepDuringAFadeStillShowsTheRightPair) {
    OpenFourSentences();
    game.TapWhenReady("Next");
    EXPECT_EQ(Shown(), "Health/Stamina");
    game.Tap("Next");
    // Follows with no wait, while the page is still changing. Back on the second sentence, the
    // first has to be visible again with it.
    game.Tap("Previous");
    EXPECT_EQ(Shown(), "Health/Stamina");
    game.Tap("Next");
    game.Tap("Next");
    // From the second sentence, two quick steps reach the fourth, and the third must be there
    // beside it.
    EXPECT_EQ(Shown(), "Mana/Paused");

    game.Tap("Done");
    game.UntilGone("DialogueWindow", 1.0);
}

TEST_F(DialogueTest, TheBattleWaitsForItsDialoguesEveryTime) {
    // The second visit shows that a dialogue already seen is played again and holds up the battle
    // just the same.
    for (int visit = 0; visit < 2; ++visit) {
        game.EnterBattle({.level = 10});
        // Ample time for the enemies to come if the battle did not wait.
        game.Wait(3.0);
        EXPECT_FALSE(Enemies().IsAnyEnemyAlive());
        game.SkipDialogue();
        game.AwaitPlayersMove();

        Battle().DebugForceWin();
        game.Until("DialogueWindow/Skip");
        game.Wait(3.0);
        // The battle is won but has to stay until the closing dialogue is dismissed. If it were
        // gone already, the wait for the menu would prove nothing.
        ASSERT_TRUE(GameplayController::Instance());
        game.Back();
        game.Until("the menu", [] { return !GameplayController::Instance(); }, 2.0);
    }
}

} // namespace
} // namespace Kestrun
