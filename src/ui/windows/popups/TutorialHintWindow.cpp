/*
 * Fills, places and fades the box of a tutorial hint. `Init` sets the text, the place and the
 * button while the box is transparent, and then tries to open the window. `OnOpened` fades the box
 * in, and `OnClosing` fades it out and finishes the closing.
 */
#include "ui/windows/popups/TutorialHintWindow.h"

#include "engine/tween/Tween.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

namespace Kestrun {
namespace {

constexpr float FadeSeconds = 0.2f;

// A fade still running on the box is stopped first, or an opening and a closing fade would both
// drive its alpha.
Tween FadeTo(const Ref<CanvasGroup>& box, float alpha) {
    Tween::KillAll(box);
    return Tween::Fade(box, alpha, FadeSeconds).SetEase(Ease::Linear);
}

} // namespace

void TutorialHintWindow::Init(const std::string& hintTextID, bool showOnTop, bool withFade, bool showConfirmBttn,
                              std::function<void()> confirmBttnAction, bool shadowLock,
                              const std::vector<std::string>& descParams) {
    showFade = withFade;
    // The box starts transparent because `OnOpened` fades from the present alpha up to 1.
    hintBoxCanvas->SetAlpha(0.f);
    hintBoxCanvas->SetInteractable(showConfirmBttn);
    SetHintText(hintTextID, descParams);
    SetHindPosition(showOnTop);

    hintConfirmButton->SetActive(showConfirmBttn);
    if (confirmBttnAction) {
        hintConfirmButton->OnClick().AddListener([this, action = std::move(confirmBttnAction)] {
            hintConfirmButton->OnClick().Clear();
            action();
            CloseWindow();
        });
    }

    shadowTop->SetHitTarget(shadowLock);
    shadowBot->SetHitTarget(shadowLock);
    TryToOpenWindow();
}

void TutorialHintWindow::SetHintText(const std::string& textTranslationID, const std::vector<std::string>& descParams) {
    const std::vector<FormatArgument> arguments(descParams.begin(), descParams.end());
    hintText->SetText(arguments.empty() ? Translate(textTranslationID)
                                        : LocalizationManager::GetText(textTranslationID, arguments));
}

void TutorialHintWindow::SetHindPosition(bool showOnTop) {
    Anchor place = showOnTop ? placeOnTop : placeAtBottom;
    // The stored places know nothing of the box's present size, so that is carried over and only
    // the position changes.
    place.sizeDelta = hintBoxRect->SizeDelta();
    hintBoxRect->SetAnchor(place);
}

void TutorialHintWindow::OnOpened() {
    FadeTo(hintBoxCanvas, 1.f);
}

void TutorialHintWindow::OnClosing() {
    // The hint that replaces this one may stand in the same place.
    hintBoxCanvas->SetBlocksHits(false);
    // Closing ends only when the fade is complete, after 0.2 seconds.
    FadeTo(hintBoxCanvas, 0.f).OnComplete([this] { FinishClosing(); });
}

} // namespace Kestrun
