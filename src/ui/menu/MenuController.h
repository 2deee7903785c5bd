#pragma once

#include "core/Controller.h"
#include "core/MenuScreenType.h"
#include "utility/Prelude.h"

#include <vector>

namespace Kestrun {

class MenuScreen;
class MenuScreenBtn;
class MenuScreensPanel;
class MenuTopPanel;

/// Starts the menu scene and switches between its pages. Pages and tutorials reach the two bars through it.
class MenuController final : public Core::Controller<MenuController> {
public:
    /// Raised by the pages. Their listeners are dropped with the menu.
    static inline AppEvent<MenuScreenType> OnScreenOpened;
    static inline AppEvent<MenuScreenType> OnScreenClosed;

    /// Saves the game. It does nothing for a type without a page, or for an open page that cannot be reopened.
    void ChangeScreen(MenuScreenType type);
    void OpenWorldScreen();
    void OpenShopScreen();
    void OpenHeroScreen() { ChangeScreen(MenuScreenType::HERO); }
    void OpenDiceScreen() { ChangeScreen(MenuScreenType::DICE); }
    void OpenPvpScreen() { ChangeScreen(MenuScreenType::PVP); }
    void OpenSettingsScreen() { ChangeScreen(MenuScreenType::SETTINGS); }
    void OpenGlossaryScreen() { ChangeScreen(MenuScreenType::GLOSSARY); }
    void OpenPreviousScreen();

    /// None and `NONE` until the first page opens.
    MenuScreen* CurrentActiveScreen() const { return currentActiveScreen; }
    MenuScreenType CurrentActiveScreenType() const;

    /// Opens the summary of the last battle on the world page, if it has not been shown yet.
    bool TryShowSummary();
    void CloseSummary();

    // The bottom bar
    void HideScreensPanel() { screensPanel->SetActive(false); }
    void ShowScreensPanel() { screensPanel->SetActive(true); }
    void LockAllScreenButtonsExcept(MenuScreenType type);
    void UnlockallScreenBtns();
    /// None for a type without a button.
    MenuScreenBtn* GetButton(MenuScreenType type) const;

    // The top bar
    void HideTopBar();
    void ShowTopBar();
    void LockTopBar();
    void UnlockTopBar();

    /// Asks whether to quit, unless a window is open. A starter pack on its last showing gets that first.
    void ShowAppExitPopup();

    /// A tutorial sets this before the menu starts, to take the start over: no page opens, no summary or rating prompt
    /// follows, and `GameEvents::OnMenuControllerStartBegin` is not raised.
    bool SkipDefaultStart() const { return skipDefaultStart; }
    void SetSkipDefaultStart(bool skip) { skipDefaultStart = skip; }

    std::vector<Ref<MenuScreen>> screenList;
    Ref<Node> screensPanel;
    Ref<MenuScreensPanel> menuScreensPanel;
    Ref<MenuTopPanel> topBar;

private:
    void OnAwake() override;
    void OnStart() override;
    void OnDestroy() override;
    MenuScreen* FindScreen(MenuScreenType type) const;
    void QuitAfterStarterPack();

    Subscription starterPackClosed;
    Ref<MenuScreen> currentActiveScreen;
    Ref<MenuScreen> previousScreen;
    bool skipDefaultStart = false;
};

} // namespace Kestrun
