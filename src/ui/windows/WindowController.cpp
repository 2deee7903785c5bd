/*
 * Makes windows and passes them their content through `Init`. Requests that come while no
 * controller can serve them wait in a shared list, which a later controller takes over at its
 * start. The settings, glossary and chest windows can also be made ahead, over repeated calls of
 * `MakeWindowsAhead`.
 */
#include "ui/windows/WindowController.h"

#include "core/SceneManagerHelper.h"
#include "screens/chests/opening/ChestOpenWindow.h"
#include "ui/glossary/GlossaryWindow.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/windows/WindowManager.h"
#include "ui/windows/popups/ConfirmationWindow.h"
#include "ui/windows/popups/InfoPopup.h"
#include "ui/windows/popups/TutorialHintWindow.h"
#include "ui/windows/popups/WhatsNewWindow.h"

namespace Kestrun {
namespace {

AppWide<std::vector<WindowController::Request>> heldRequests;

} // namespace

void WindowController::WhenAvailable(Request request) {
    // Once the scene is ending a request is held, since a window made now would be discarded along
    // with this controller.
    if (HasInstance() && !Instance()->sceneIsEnding)
        request(*Instance());
    else
        heldRequests->push_back(std::move(request));
}

void WindowController::OnAwake() {
    lifetimeSubscriptions += SceneManagerHelper::OnLeavingScene.Subscribe([this] { sceneIsEnding = true; });
}

void WindowController::OnStart() {
    // A controller without this flag leaves the held requests for a later one that has it.
    if (!takesHeldRequests)
        return;
    // The list is emptied before the walk, because `WhenAvailable` may push a request back if the
    // scene begins to end meanwhile. Pushing onto the very vector being walked could invalidate
    // the loop's iterators.
    for (Request& request : std::exchange(*heldRequests, {}))
        WhenAvailable(std::move(request));
}

void WindowController::OnDestroy() {
    // A window made after the scene was told to end would otherwise outlive it.
    if (Instance() == this && WindowManager::HasInstance())
        WindowManager::Instance()->DiscardAllWindows();
}

Node& WindowController::Layer() {
    return *WindowManager::Instance()->layer;
}

Node& WindowController::Ahead() {
    // Made at first use and kept inactive, so that nothing below it shows, whatever its own active
    // flag says.
    if (!ahead) {
        ahead = GetNode().AddChild("Ahead");
        ahead->SetActive(false);
    }
    return *ahead;
}

// The settings first, as they open more often than a chest is bought, and the glossary opens from them; the glossary's
// rows and their texts last, as there are many.
bool WindowController::MakeWindowsAhead() {
    // The first part to return true ends the call, so the later ones wait for another. The
    // glossary's turn comes only when the settings return false.
    if (MakeAhead(settingsWindow, settingsWindowAhead) || MakeAhead(glossaryWindow, glossaryWindowAhead))
        return true;
    // The chest window takes two kinds of work: while there is none ahead it is made, and from
    // then on it is readied. The glossary's rows wait until this returns false.
    if (chestOpenWindowAhead ? chestOpenWindowAhead->ReadyAhead() : MakeAhead(chestOpenWindow, chestOpenWindowAhead))
        return true;
    // With no glossary window ahead there is nothing to ready, and the answer is false.
    return glossaryWindowAhead && glossaryWindowAhead->ReadyAhead();
}

void WindowController::Show_ConfirmationWindow(std::string description, Action confirmAction, Action cancelAction) {
    // A window's `Init` ends with its request to open, which may be granted at once, so all that
    // it shows has to go in through these arguments.
    Make(confirmationWindow).Init(std::move(description), std::move(confirmAction), std::move(cancelAction));
}

void WindowController::Show_InfoPopup(std::string text) {
    Make(informationWindow).Init(std::move(text));
}

void WindowController::Show_WhatsNewWindow() {
    Make(whatsNewWindow).Init();
}

void WindowController::ShowTutorialHintWindow(const std::string& hintTextID, bool showOnTop, bool showFade,
                                              bool showConfirmBttn, Action confirmBttnAction, bool shadowLock,
                                              const std::vector<std::string>& descParams) {
    // An earlier hint is closed first, so that the new one replaces it instead of joining it.
    HideTutorialHintWindow();
    Make(tutorialHintWindow)
        .Init(hintTextID, showOnTop, showFade, showConfirmBttn, std::move(confirmBttnAction), shadowLock, descParams);
}

void WindowController::HideTutorialHintWindow() {
    WindowManager::Instance()->CloseWindow<TutorialHintWindow>();
}

bool WindowController::IsTutorialHintWindowOpened() const {
    return WindowManager::Instance()->IsActiveWindow<TutorialHintWindow>();
}

} // namespace Kestrun
