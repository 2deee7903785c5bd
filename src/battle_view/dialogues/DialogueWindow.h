#pragma once

#include "battle_view/dialogues/DialoguePanel.h"
#include "ui/widgets/InteractableList.h"
#include "ui/windows/Window.h"

#include <vector>

namespace Kestrun {

/// Shows a dialogue two sentences at a time: an even one opens a pair in the upper panel, an odd one completes it in
/// the lower.
class DialogueWindow final : public Window {
public:
    DialogueWindow() : Window(WindowPriority::Dialogue) {}

    void Init(const ContentWorld::ParsedDialogue& dialogue);

    const std::vector<ContentWorld::ParsedSentence>& Sentences() const { return dialogueContent.sentences; }
    /// The newest one that is visible.
    const ContentWorld::ParsedSentence& CurrentSentence() const { return Sentences().at(currentSentenceIndex); }
    int CurrentSentenceIndex() const { return static_cast<int>(currentSentenceIndex); }

    /// Past either end they do nothing.
    void ShowNextSentence();
    void ShowPreviousSentence();

    /// It has faded out and closed.
    Event<> OnClose;

    DialoguePanel upperDialoguePanel;
    DialoguePanel lowerDialoguePanel;
    Ref<CanvasGroup> canvasGroup;

private:
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override { OnClose.Raise(); }

    void StepTo(std::size_t index);
    void ShowCurrentSentence(bool shownBefore);
    void HideBothPanels(bool animated, std::function<void()> onFinished);
    void ShowUpperPanel(const ContentWorld::ParsedSentence& sentence, bool animated);
    void ShowLowerPanel(const ContentWorld::ParsedSentence& sentence, bool animated);

    ContentWorld::ParsedDialogue dialogueContent;
    std::size_t currentSentenceIndex = 0;
};

/// The dialogue as its pager sees it.
class DialogueInteractableList final : public InteractableList {
public:
    explicit DialogueInteractableList(DialogueWindow& window) : dialogueWindow(window) {}

    int GetCurrentObjectIndex() const override { return dialogueWindow->CurrentSentenceIndex(); }
    int GetObjectCount() const override { return static_cast<int>(dialogueWindow->Sentences().size()); }
    /// Goes there one sentence at a time.
    void ShowObject(int index) override;

private:
    Ref<DialogueWindow> dialogueWindow;
};

} // namespace Kestrun
