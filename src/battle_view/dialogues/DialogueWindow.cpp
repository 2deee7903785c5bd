/*
 * Steps through a dialogue whose sentences alternate between the two panels: even indexes speak in
 * the upper one, odd in the lower. Going forward animates, going back does not. Each step first
 * finishes the running animations, then changes the index and shows the new sentence. The list at
 * the end turns a pager's index into such single steps.
 */
#include "battle_view/dialogues/DialogueWindow.h"

#include "engine/widgets/graphics/CanvasGroup.h"

namespace Kestrun {
namespace {

constexpr float FadeSeconds = 0.3f;

} // namespace

void DialogueWindow::Init(const ContentWorld::ParsedDialogue& dialogue) {
    dialogueContent = dialogue;
    upperDialoguePanel.Init();
    lowerDialoguePanel.Init();
    TryToOpenWindow();
}

void DialogueWindow::OnOpened() {
    canvasGroup->SetAlpha(0.f);
    Tween::Fade(canvasGroup, 1.f, FadeSeconds).SetEase(Ease::OutSine);
    ShowCurrentSentence(false);
}

void DialogueWindow::OnClosing() {
    // The opening fade may still be running and would pull the alpha back up. Closing is finished
    // only when this fade completes.
    Tween::KillAll(canvasGroup);
    Tween::Fade(canvasGroup, 0.f, FadeSeconds).SetEase(Ease::OutSine).OnComplete([this] { FinishClosing(); });
}

void DialogueWindow::ShowNextSentence() {
    if (currentSentenceIndex + 1 < Sentences().size())
        StepTo(currentSentenceIndex + 1);
}

void DialogueWindow::ShowPreviousSentence() {
    if (currentSentenceIndex > 0)
        StepTo(currentSentenceIndex - 1);
}

void DialogueWindow::StepTo(std::size_t index) {
    // A fade that is still running ends by showing the current sentence, so it has to end before that changes.
    upperDialoguePanel.SkipAnimations();
    lowerDialoguePanel.SkipAnimations();
    const bool shownBefore = index < currentSentenceIndex;
    currentSentenceIndex = index;
    ShowCurrentSentence(shownBefore);
}

void DialogueWindow::ShowCurrentSentence(bool shownBefore) {
    const bool animated = !shownBefore;
    // An even sentence starts a new pair, so both panels are cleared before the upper one speaks.
    // An odd one joins the sentence already standing above it.
    if (currentSentenceIndex % 2 == 0) {
        HideBothPanels(animated, [this, animated] { ShowUpperPanel(CurrentSentence(), animated); });
        return;
    }
    // Going back from 2 to 1, the upper panel still holds sentence 2, so sentence 0 is put back
    // above.
    if (shownBefore)
        ShowUpperPanel(Sentences()[currentSentenceIndex - 1], false);
    ShowLowerPanel(CurrentSentence(), animated);
}

void DialogueWindow::HideBothPanels(bool animated, std::function<void()> onFinished) {
    lowerDialoguePanel.Hide(animated);
    // Only the upper panel carries the callback, so that it runs once.
    upperDialoguePanel.Hide(animated, std::move(onFinished));
}

void DialogueWindow::ShowUpperPanel(const ContentWorld::ParsedSentence& sentence, bool animated) {
    upperDialoguePanel.Show(sentence, animated);
}

void DialogueWindow::ShowLowerPanel(const ContentWorld::ParsedSentence& sentence, bool animated) {
    lowerDialoguePanel.Show(sentence, animated);
}

void DialogueInteractableList::ShowObject(int index) {
    // From 2 to 4 this steps forward twice, from 2 to 1 back once; for the same index neither loop
    // runs.
    const int steps = index - GetCurrentObjectIndex();
    for (int step = 0; step < steps; ++step)
        dialogueWindow->ShowNextSentence();
    for (int step = 0; step > steps; --step)
        dialogueWindow->ShowPreviousSentence();
}

} // namespace Kestrun
