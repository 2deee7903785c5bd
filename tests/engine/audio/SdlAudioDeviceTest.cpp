/*
 * Plays real clips through SDL and judges the result from the samples that SDL's disk driver
 * writes to a file. Open selects the driver through environment variables, so they must be set
 * before the device is created. IsHeard then waits for new output and looks for a sample byte that
 * is not zero. Other drivers stand in where only the logged messages matter.
 */
#include "engine/audio/SdlAudioDevice.h"

#include "engine/storage/Files.h"
#include "support/engine/AppTest.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/TempFolder.h"

#include <chrono>
#include <cstdlib>
#include <thread>

namespace Engine {
namespace {

using namespace std::chrono_literals;

/// Has SDL write what would be heard into a file.
class SdlAudioDeviceTest : public AppTest {
protected:
    // The environment belongs to the whole process, so a later test would otherwise inherit this
    // driver and file.
    ~SdlAudioDeviceTest() override {
        ::unsetenv("SDL_AUDIODRIVER");
        ::unsetenv("SDL_DISKAUDIOFILE");
    }

    std::unique_ptr<IAudioDevice> Open(const char* driver = "disk") {
        ::setenv("SDL_AUDIODRIVER", driver, 1);
        ::setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
        return OpenSdlAudioDevice(app.ResourceFolder());
    }

    /// Whether anything sounds in the next fifth of a second that is mixed, past what was already on its way.
    bool IsHeard() {
        constexpr std::size_t BytesPerSecond = 44100 * 4;
        // Sound mixed before the last change may still be written, so a tenth of a second, 17640
        // bytes, is skipped. The wait below then asks for another 35280 bytes, and its deadline
        // keeps a stalled device from hanging the test.
        const std::size_t from = std::filesystem::file_size(recording) + BytesPerSecond / 10;
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (std::filesystem::file_size(recording) < from + BytesPerSecond / 5 &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(5ms);
        return Files::Read(recording).value().find_first_not_of('\0', from) != std::string::npos;
    }

    const TempFolder folder;
    // Built from the folder, so it has to be declared after it.
    const std::filesystem::path recording = folder / "heard.raw";
    const AudioClip effect{"effects/spell"};
    const AudioClip music{"music/menu"};
};

TEST_F(SdlAudioDeviceTest, PlaysMutesPausesAndStopsOnEachBus) {
    const auto device = Open();
    for (const auto& [clip, bus] : {std::pair(effect, AudioBus::Sounds), std::pair(music, AudioBus::Music)}) {
        SCOPED_TRACE(clip.Name());
        device->SetVolume(bus, -80.f);
        // The clip loops so that it cannot run out between the checks: a silent result must come
        // from the volume, the pause or the stop. The bus is turned down first, so that nothing is
        // heard from the start.
        device->Play(clip, bus, true);
        EXPECT_FALSE(IsHeard());
        device->SetVolume(bus, 0.f);
        EXPECT_TRUE(IsHeard());
        device->Pause(clip);
        EXPECT_FALSE(IsHeard());
        device->Play(clip, bus, true);
        EXPECT_TRUE(IsHeard());
        device->Stop(clip);
        EXPECT_FALSE(IsHeard());
    }
}

TEST_F(SdlAudioDeviceTest, ReportsAClipWithoutAFile) {
    const auto device = Open("dummy");
    const ExpectedErrors errors("nothing");

    device->Play(AudioClip("effects/nothing"), AudioBus::Sounds, false);
    device->Play(AudioClip("music/nothing"), AudioBus::Music, true);

    EXPECT_EQ(errors.Count(), 2);
}

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceOnlyWarns) {
    std::vector<Severity> logged;
    // Must be in place before the device is opened, as the single warning is expected from a
    // driver name that SDL does not know. The calls after that have no device to play on and must
    // add nothing to the log.
    const Log::Capture capture([&logged](Severity severity, std::string_view) { logged.push_back(severity); });

    const auto device = Open("absent");
    device->SetVolume(AudioBus::Music, -8.f);
    device->Play(music, AudioBus::Music, true);
    device->Play(effect, AudioBus::Sounds, false);
    device->Pause(effect);
    device->Stop(music);

    EXPECT_THAT(logged, testing::ElementsAre(Severity::Warning));
}

} // namespace
} // namespace Engine
