/*
 * Runs the whole game in a window-less display on a clock that the driver holds, and offers steps
 * such as reaching the menu, restarting and taking pictures. Both the constructor and `Restart` go
 * through `Start`, which builds the application, provides its services, launches it and plays the
 * first frame. The settings, the clock and the opened addresses belong to the driver, and so carry
 * over from one start to the next.
 */
#include "playtest/driver/Driver.h"

#include "app/Game.h"
#include "core/SceneManagerHelper.h"
#include "data/save/PlayerSettings.h"
#include "debug/DebugAccess.h"
#include "engine/input/AddressOpener.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/storage/Preferences.h"
#include "playtest/hands/TempFolder.h"
#include "tutorial/TutorialGifts.h"
#include "tutorial/TutorialManager.h"

namespace Playtest {

using namespace Engine;

namespace {

constexpr const char* AgeSlider = "AgeSlider";
constexpr const char* AgeConfirm = "Confirm";

class AddressRecorder final : public IAddressOpener {
public:
    explicit AddressRecorder(std::vector<std::string>& opened) : opened(opened) {}

    void Open(const std::string& address) override { opened.push_back(address); }

private:
    std::vector<std::string>& opened;
};

} // namespace

Driver::Driver() : Driver(Settings{}) {}

Driver::Driver(Settings given) : settings(std::move(given)) {
    if (settings.dataFolder.empty()) {
        temporaryFolder = std::make_unique<TempFolder>();
        // From here on the settings name the temporary folder, so a restart finds the same save.
        settings.dataFolder = temporaryFolder->Path();
    }
    Start();
}

Driver::~Driver() = default;

bool Driver::IsInMenu() {
    using Kestrun::SceneManagerHelper;
    // The loading screen of the start-up outlasts its scene for a moment, over the menu.
    return Scenes::Find(SceneManagerHelper::MenuScene) && !Scenes::Find(SceneManagerHelper::LoadingScreenScene) &&
           !World::Current().Lasting().Find("Loading");
}

void Driver::ReachMenu() const {
    // Waits for whichever comes first, since the gate does not have to appear before the menu.
    Until("the age gate or the menu", [this] { return IsInMenu() || Sees(AgeSlider); });
    if (!IsInMenu()) {
        // The news of a first install would cover the menu.
        Kestrun::PlayerSettings::SetShowWhatsNewPopupScheduled(false);
        AnswerAgeGate();
    }
}

void Driver::AnswerAgeGate() const {
    // The middle of the slider is well past the age of consent.
    TapWhenReady(AgeSlider);
    TapWhenReady(AgeConfirm);
    Until("the menu", IsInMenu);
}

void Driver::Restart(double secondsAway) {
    // The old game is gone before the clock moves, so it sees nothing of the time away.
    app.reset();
    clock->Advance(secondsAway);
    // A real restart does not roll the same dice again.
    ++settings.seed;
    Start();
}

void Driver::Shot(const std::filesystem::path& file) const {
    // A bare file name has no parent, and there is then no folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Service<Display>().Capture().SavePng(file);
}

void Driver::Start() {
    app.emplace(Application::Settings{.seed = settings.seed, .dataFolder = settings.dataFolder}, clock);
    app->Provide<Display>(std::make_unique<Display>(Display::Windowless{settings.size}));
    app->Provide<IAddressOpener>(std::make_unique<AddressRecorder>(openedAddresses));
    if (settings.debugTools)
        app->Provide<Kestrun::DebugAccess>(std::make_unique<Kestrun::DebugAccess>(*settings.debugTools));
    // Called after the driver's own services are in place and before the launch, so what it sets
    // up is there when the game starts.
    if (settings.prepare)
        settings.prepare(*app);
    Kestrun::App::Launch(*app);
    ChooseTutorials();
    app->Step();
}

void Driver::ChooseTutorials() {
    using namespace Kestrun;
    constexpr auto SkipKey = Tutorial::TutorialsCoordinator::SkipTutorialKey;
    *TutorialManager::VariantOverride = settings.tutorials;
    if (settings.tutorials) {
        // An earlier run without tutorials may have left the key behind, and it would skip them
        // now.
        Service<Preferences>().DeleteKey(SkipKey);
        return;
    }

    Service<Preferences>().SetInt(SkipKey, 1);
    // The managers are ready a frame before the menu is built.
    app->On(FramePhase::LateUpdate).AddListener([given = false]() mutable {
        // Asked on every frame until the manager is ready; `given` then keeps the gift from being
        // repeated. The listener belongs to this application, so each start adds a new one.
        if (!given && TutorialManager::HasInstance() && TutorialManager::Instance()->IsInitialized()) {
            given = true;
            TutorialGifts::UnlockFirstHero();
        }
    });
}

} // namespace Playtest
