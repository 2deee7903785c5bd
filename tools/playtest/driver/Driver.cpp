#include "playtest/driver/Driver.h"

#include "app/Game.h"
#include "core/SceneManagerHelper.h"
#include "data/save/PlayerSettings.h"
#include "engine/input/AddressOpener.h"
#include "engine/render/Display.h"
#include "engine/scene/Scenes.h"
#include "playtest/hands/TempFolder.h"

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

bool IsMenuLoaded() {
    using Kestrun::SceneManagerHelper;
    return Scenes::Find(SceneManagerHelper::MenuScene) && !Scenes::Find(SceneManagerHelper::LoadingScreenScene);
}

} // namespace

Driver::Driver() : Driver(Settings{}) {}

Driver::Driver(Settings given) : settings(std::move(given)) {
    if (settings.dataFolder.empty()) {
        temporaryFolder = std::make_unique<TempFolder>();
        settings.dataFolder = temporaryFolder->Path();
    }
    Start();
}

Driver::~Driver() = default;

void Driver::ReachMenu() const {
    Until("the age gate or the menu", [this] { return IsMenuLoaded() || Sees(AgeSlider); });
    if (!IsMenuLoaded()) {
        // The news of a first install would cover the menu.
        Kestrun::PlayerSettings::SetShowWhatsNewPopupScheduled(false);
        // The middle of the slider is well past the age of consent.
        TapWhenReady(AgeSlider);
        TapWhenReady(AgeConfirm);
        Until("the menu", IsMenuLoaded);
    }
}

void Driver::Restart(double secondsAway) {
    app.reset();
    clock->Advance(secondsAway);
    // A real restart does not roll the same dice again.
    ++settings.seed;
    Start();
}

void Driver::Shot(const std::filesystem::path& file) const {
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    Service<Display>().Capture().SavePng(file);
}

void Driver::Start() {
    app.emplace(Application::Settings{.seed = settings.seed, .dataFolder = settings.dataFolder}, clock);
    app->Provide<Display>(std::make_unique<Display>(Display::Windowless{settings.size}));
    app->Provide<IAddressOpener>(std::make_unique<AddressRecorder>(openedAddresses));
    if (settings.prepare)
        settings.prepare(*app);
    Kestrun::App::Launch(*app);
    app->Step();
}

} // namespace Playtest
