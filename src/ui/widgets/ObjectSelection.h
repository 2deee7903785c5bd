#pragma once

#include "ui/widgets/InteractableList.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Kestrun {

/// A pager: previous, next and close buttons and a counter over a list. It reads the list's index when it starts.
class ObjectSelection final : public Component {
public:
    int CurrentObjectIndex() const { return currentObjectIndex; }
    int ObjectsCount() const { return interactableList->GetObjectCount(); }
    int LastObjectIndex() const { return ObjectsCount() - 1; }
    bool IsFirstObject() const { return currentObjectIndex == 0; }
    bool IsLastObject() const { return currentObjectIndex >= LastObjectIndex(); }

    /// Reads the index again, for a list that has lost elements.
    void CatchUp();

    Ref<InteractableList> interactableList;
    /// Wraps around at both ends.
    bool loop = false;
    bool showCloseBtnOnLastElement = false;
    /// Optional; stands in for the next button on the last element, and raises `onClose`.
    Ref<Button> showNextCloseBtn;
    Event<> onClose;
    Ref<Button> showPreviousBtn;
    Ref<Button> showNextBtn;
    /// Optional.
    Ref<Text> currentNumberText;

private:
    void OnCreate() override;
    void OnStart() override { CatchUp(); }

    void ShowNext();
    void ShowPrevious();
    void Show(int index);
    void FollowList();
    void RefreshUI();

    int currentObjectIndex = 0;
    Subscription listChanges;
};

} // namespace Kestrun
