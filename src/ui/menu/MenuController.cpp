#include "ui/menu/MenuController.h"

#include "core/GameEvents.h"
#include "core/ITutorialStatus.h"
#include "core/MenuEvents.h"
#include "core/audio/AudioManager.h"
#include "data/campaign/BattleManager.h"
#include "data/save/GameData.h"
#include "data/save/PlayerSettings.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteCache.h"
#include "engine/text/Fonts.h"
#include "engine/time/Clock.h"
#include "engine/widgets/layout/Layout.h"
#include "localization/LocalizationManager.h"
#include "screens/chests/opening/ChestOpenWindow.h"
#include "screens/world/WorldScreen.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/offers/SpecialOffersManager.h"
#include "ui/glossary/GlossaryUI.h"
#include "ui/kit/Labels.h"
#include "ui/kit/Surfaces.h"
#include "ui/menu/MenuScreen.h"
#include "ui/menu/PagesAhead.h"
#include "ui/menu/bottom_bar/MenuScreenBtn.h"
#include "ui/menu/bottom_bar/MenuScreensPanel.h"
#include "ui/menu/top_bar/MenuTopPanel.h"
#include "ui/rater/RaterWindow.h"
#include "ui/windows/WindowController.h"
#include "ui/windows/WindowManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace Kestrun {
namespace {

std::optional<AllStepsEventType> StepOf(MenuScreenType type) {
    switch (type) {
    case MenuScreenType::WORLD: return AllStepsEventType::Map;
    case MenuScreenType::SHOP: return AllStepsEventType::ShopEntry;
    case MenuScreenType::HERO: return AllStepsEventType::HeroMenu;
    case MenuScreenType::DICE: return AllStepsEventType::DiceMenu;
    case MenuScreenType::PVP: return AllStepsEventType::Pvp;
    default: return std::nullopt;
    }
}

void QuitGame() {
    Application::Current().Quit();
}

using Microseconds = std::chrono::duration<double, std::micro>;

/// Work ahead tops a quiet frame up to this, so that a frame in which something moves gets less of it, and one that
/// costs more gets none. Well inside a frame's time on a slow phone, and half of what a frame that hitches costs: a
/// frame that draws more than the last did, or meets its memory swept out of the caches, still stays under that.
constexpr Microseconds FrameFill{500};
/// At most, in an idle frame. Spacing is measured in smaller slices, as it takes longer and matters less.
constexpr Microseconds WorkSlice{500};
constexpr Microseconds SpacingSlice{200};
/// Less is not worth starting.
constexpr Microseconds LeastSlice{50};
/// A quiet frame costs more now and then, as what is drawn changes: the next is judged by the costliest of so many.
constexpr std::size_t FramesJudged = 8;

std::chrono::microseconds Within(Microseconds room, Microseconds slice) {
    return std::chrono::duration_cast<std::chrono::microseconds>(std::min(room, slice));
}

/// The bottom bar's names, which only the selected page's button draws.
std::vector<Ref<Text>> NamesOn(const MenuScreensPanel& bar) {
    std::vector<Ref<Text>> names;
    names.reserve(bar.menuScreenBtns.size());
    for (const auto& button : bar.menuScreenBtns)
        names.push_back(button->btnName);
    return names;
}

/// In the menu's quiet frames, those that show no new letter and open nothing, reads the pictures of the chest window,
/// then readies the hidden pages, then reads the pictures of the kit and of the glossary's rows, then makes the common
/// letters in the faces, sizes and outlines drawn so far and in the theme's lettering, and measures how they space, so
/// that a page, window or chest that opens later finds most of its work done.
Routine MakeAhead(PagesAhead pages) {
    Kit::ExpectLetterings();
    SpriteCache& pictures = SpriteCache::Shared();
    // Read before the pages are readied: the next chest window is made with them, and making it would otherwise read
    // its own pictures, which would make that step the longer.
    ChestOpenWindow::ExpectPictures();
    const std::size_t readFirst = pictures.ExpectedSoFar();
    Kit::ExpectPictures();
    GlossaryUI::ExpectPictures();
    GlyphAtlas& atlas = Fonts::Shared().Atlas();
    // The work ahead in the last frame, if it was done.
    std::optional<Microseconds> spent;
    // What each of the last frames that worked ahead cost besides, and none for the others.
    std::array<Microseconds, FramesJudged> besides{};
    std::size_t lastJudged = 0;
    for (;;) {
        co_await NextFrame();
        const Microseconds lastFrame =
            Microseconds(Application::Current().LastFrameWork() * 1e6) - spent.value_or(Microseconds{0});
        // One that did not work ahead may have opened something, and counts only while it is the last.
        lastJudged = (lastJudged + 1) % besides.size();
        besides[lastJudged] = spent ? lastFrame : Microseconds{0};
        spent.reset();
        // This frame is likely to cost as much again as the last, or as the costliest of them.
        const Microseconds room =
            std::min(FrameFill - std::max(lastFrame, *std::ranges::max_element(besides)), WorkSlice);
        // A touch that ends in this frame, or a layout still to be made, may have opened something.
        if (!Input::IsIdle() || Input::ReleasedThisFrame() || Layout::IsPending() || atlas.DrewNewLetters() ||
            room < LeastSlice)
            continue;
        const double start = ThreadSeconds();
        const auto left = [&] { return room - Microseconds((ThreadSeconds() - start) * 1e6); };
        // Each kind of work has what the one before it left; letters made on their own thread take next to nothing
        // of it, so spacing has the rest.
        if (!pictures.LoadAhead(Within(left(), WorkSlice), readFirst) && !pages.Make(Within(left(), WorkSlice)) &&
            !pictures.LoadAhead(Within(left(), WorkSlice)) &&
            (!atlas.MakeAhead(Within(left(), WorkSlice)) || left() >= LeastSlice))
            Fonts::Shared().MeasureAhead(Within(left(), SpacingSlice));
        spent = Microseconds((ThreadSeconds() - start) * 1e6);
    }
}

} // namespace

void MenuController::OnAwake() {
    *MenuEvents::MenuOwner = *this;
}

void MenuController::OnStart() {
    StartRoutine(MakeAhead(PagesAhead(screenList, NamesOn(*menuScreensPanel))));
    // This is where the changes made during a battle are written.
    GameData::Save();
    AudioManager::Instance()->PlayMusic(GameSoundsSO::Instance().menuTrack);
    if (TutorialStatus().Finished() && PlayerSettings::ShowWhatsNewPopupScheduled())
        WindowController::Instance()->Show_WhatsNewWindow();
    if (skipDefaultStart)
        return;

    OpenWorldScreen();
    TryShowSummary();
    RaterWindow::TryToShowRater();
    GameEvents::OnMenuControllerStartBegin.Raise();
}

void MenuController::OnDestroy() {
    OnScreenOpened.Clear();
    OnScreenClosed.Clear();
}

void MenuController::ChangeScreen(MenuScreenType type) {
    MenuScreen* screen = FindScreen(type);
    if (!screen || (screen == CurrentActiveScreen() && !screen->CanBeReopened()))
        return;

    if (!currentActiveScreen || !currentActiveScreen->IsPopup())
        previousScreen = currentActiveScreen;
    if (currentActiveScreen)
        currentActiveScreen->CloseScreen();
    currentActiveScreen = *screen;
    screen->OpenScreen();

    if (const auto step = StepOf(type))
        AnalyticsManager::SendAllStepsEvent(*step);
    menuScreensPanel->Select(type);
    GameData::Save();
}

void MenuController::OpenWorldScreen() {
    ChangeScreen(MenuScreenType::WORLD);
    SpecialOffersManager::Instance()->TryShowStarterPackLastTime();
}

void MenuController::OpenShopScreen() {
    ChangeScreen(MenuScreenType::SHOP);
    AnalyticsManager::SendEvent("shop_entry");
}

void MenuController::OpenPreviousScreen() {
    if (previousScreen)
        ChangeScreen(previousScreen->Type());
}

MenuScreenType MenuController::CurrentActiveScreenType() const {
    return currentActiveScreen ? currentActiveScreen->Type() : MenuScreenType::NONE;
}

MenuScreen* MenuController::FindScreen(MenuScreenType type) const {
    const auto found = std::ranges::find(screenList, type, [](const auto& screen) { return screen->Type(); });
    return found == screenList.end() ? nullptr : &**found;
}

bool MenuController::TryShowSummary() {
    BattleManager& battles = *BattleManager::Instance();
    if (!battles.ShowSummary())
        return false;
    OpenWorldScreen();
    if (const auto& result = battles.LastGameResultData())
        WorldScreen::Instance()->OpenSummary(*result);
    battles.SetShowSummary(false);
    return true;
}

void MenuController::CloseSummary() {
    if (const auto& worldScreen = WorldScreen::Instance())
        worldScreen->CloseSummary();
}

void MenuController::LockAllScreenButtonsExcept(MenuScreenType type) {
    menuScreensPanel->LockAllButtonsExcept(type);
}

void MenuController::UnlockallScreenBtns() {
    menuScreensPanel->UnlockAllBtns();
}

MenuScreenBtn* MenuController::GetButton(MenuScreenType type) const {
    return menuScreensPanel->GetButton(type);
}

void MenuController::HideTopBar() {
    topBar->SetActive(false);
}

void MenuController::ShowTopBar() {
    topBar->SetActive(true);
}

void MenuController::LockTopBar() {
    topBar->Lock();
}

void MenuController::UnlockTopBar() {
    topBar->Unlock();
}

void MenuController::ShowAppExitPopup() {
    if (WindowManager::Instance()->IsWindowActive())
        return;
    WindowController::Action onConfirm = QuitGame;
    if (SpecialOffersManager::Instance()->IsStarterPackLastChance())
        onConfirm = [this] { QuitAfterStarterPack(); };
    WindowController::Instance()->Show_ConfirmationWindow(Translate("menu_quit"), std::move(onConfirm));
}

void MenuController::QuitAfterStarterPack() {
    starterPackClosed = WindowManager::OnWindowClosed.Subscribe([this](Window& window) {
        if (window.Priority() != WindowPriority::StarterPack)
            return;
        starterPackClosed.Reset();
        QuitGame();
    });
    SpecialOffersManager::Instance()->TryShowStarterPackLastTime();
}

} // namespace Kestrun
