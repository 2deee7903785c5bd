/*
 * Pages through a list with previous, next and close buttons. The index is kept here and passed to
 * the list on each step, after which the buttons and the counter are redrawn; they are also
 * redrawn when the list reports a change.
 */
#include "ui/widgets/ObjectSelection.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/graphics/Text.h"
#include "ui/widgets/GrayableGraphic.h"

namespace Kestrun {

void ObjectSelection::OnCreate() {
    showPreviousBtn->OnClick().AddListener([this] { ShowPrevious(); });
    showNextBtn->OnClick().AddListener([this] { ShowNext(); });
    if (showNextCloseBtn)
        showNextCloseBtn->OnClick().AddListener([this] { onClose.Raise(); });
}

// Takes over the index that the list shows by itself, without asking it to show anything.
void ObjectSelection::CatchUp() {
    currentObjectIndex = interactableList->GetCurrentObjectIndex();
    FollowList();
}

void ObjectSelection::ShowNext() {
    if (!IsLastObject())
        Show(currentObjectIndex + 1);
    else if (loop)
        Show(0);
}

void ObjectSelection::ShowPrevious() {
    if (!IsFirstObject())
        Show(currentObjectIndex - 1);
    else if (loop)
        Show(LastObjectIndex());
}

void ObjectSelection::Show(int index) {
    currentObjectIndex = index;
    // Unsubscribed while the list switches, so that an event raised by ShowObject causes no extra
    // refresh; FollowList subscribes again and refreshes once.
    listChanges.Reset();
    interactableList->ShowObject(index);
    FollowList();
}

void ObjectSelection::FollowList() {
    listChanges = interactableList->OnListChanged().Subscribe([this] { RefreshUI(); });
    RefreshUI();
}

void ObjectSelection::RefreshUI() {
    // The index counts from zero and the text from one, so index 0 of 5 reads "1 / 5".
    if (currentNumberText)
        currentNumberText->SetText(fmt::format("{} / {}", currentObjectIndex + 1, ObjectsCount()));

    const bool hasPages = ObjectsCount() > 1;
    showPreviousBtn->SetActive(hasPages);
    showNextBtn->SetActive(hasPages);
    // The close button stays as the layout made it: it may be a single page's only way out.
    if (!hasPages)
        return;

    SetButtonInteractable(*showPreviousBtn, loop || !IsFirstObject());
    SetButtonInteractable(*showNextBtn, loop || !IsLastObject());
    if (showNextCloseBtn) {
        // On the last object the close button takes the place of the next button. A looping list
        // has no end, so it never makes this offer.
        const bool offersClose = showCloseBtnOnLastElement && IsLastObject() && !loop;
        showNextBtn->SetActive(!offersClose);
        showNextCloseBtn->SetActive(offersClose);
    }
}

} // namespace Kestrun
