/*
 * Tests how the audio manager maps clips, saved switches and buttons to playback. Each test drives
 * the manager under the scene root and then reads what the recording device noted: the clips
 * played, the voices it holds and the volume of each bus. A last test runs on the plain
 * application fixture and checks the clip table against the files on disk.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/DefaultButtonSound.h"
#include "data/save/GameData.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/widgets/controls/Button.h"
#include "support/engine/AppTest.h"
#include "support/engine/RecordedAudio.h"
#include "utility/serialization/Json.h"

#include <nlohmann/json.hpp>

namespace Kestrun {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Voice = RecordedAudio::Voice;

class AudioManagerTest : public AppTest {
protected:
    // Members are initialised in this order, so the recording device is installed before the
    // manager is created.
    RecordedAudio& device = RecordedAudio::Install();
    AudioManager& audio = root.Add<AudioManager>();
    const AudioClip first{"first"};
    const AudioClip second{"second"};
};

TEST_F(AudioManagerTest, AppliesTheSavedSwitchesAndKeepsFlagAndVolumeApart) {
    root.Add<GameData>();
    audio.EnableMusic(false);
    audio.Init();
    EXPECT_THAT(device.volumes, ElementsAre(Pair(AudioBus::Sounds, 0.f), Pair(AudioBus::Music, -80.f)));

    // The two calls touch different halves of the state: EnableSounds(false) clears the flag but
    // leaves the bus at 0, while MusicVolume(true) raises the bus from -80 to -8 but leaves the
    // music flag off.
    audio.EnableSounds(false);
    audio.MusicVolume(true);
    EXPECT_THAT(device.volumes, ElementsAre(Pair(AudioBus::Sounds, 0.f), Pair(AudioBus::Music, -8.f)));
    EXPECT_FALSE(audio.SoundsEnabled());
    EXPECT_FALSE(audio.MusicEnabled());
}

TEST_F(AudioManagerTest, AClipKeepsTheSourceOfItsFirstPlay) {
    audio.Play(first);
    // The clip plays a second time, but on the voice it got from Play, so it stays on the Sounds
    // bus and the root still has one child.
    audio.PlayMusic(first);

    EXPECT_THAT(device.played, ElementsAre("first", "first"));
    EXPECT_THAT(device.voices, ElementsAre(Pair("first", Voice{AudioBus::Sounds, false})));
    EXPECT_EQ(root.ChildCount(), 1);
}

TEST_F(AudioManagerTest, NewMusicReplacesTheOldAndEmptyClipsChangeNothing) {
    audio.PlayMusic(first);
    audio.PlayMusic(second);
    // An empty clip and one that was never played must leave the current music untouched.
    audio.Play({});
    audio.Pause({});
    audio.Stop({});
    audio.Stop(AudioClip("never played"));

    EXPECT_THAT(device.played, ElementsAre("first", "second"));
    EXPECT_THAT(device.voices, ElementsAre(Pair("second", Voice{AudioBus::Music, true})));
}

TEST_F(AudioManagerTest, PlaysFromTheTableOnlyWhileThereIsAManager) {
    AudioManager::PlaySound(&GameSoundsSO::endTurn);
    AudioManager::PlaySound(&GameSoundsSO::diceRoll);
    // Without a manager the static call must do nothing, so the spell clip is missing from the
    // list below.
    root.DestroyImmediately();
    AudioManager::PlaySound(&GameSoundsSO::spell);

    EXPECT_THAT(device.played, ElementsAre("effects/endTurn", testing::StartsWith("effects/diceRoll")));
}

// It sounds from its start on, as it listens from then.
TEST_F(AudioManagerTest, AButtonSoundsOnceAClickHoweverOftenItWasShown) {
    Node& node = root.AddChild("Button");
    auto& button = node.Add<Button>();
    node.Add<DefaultButtonSound>(button);
    // This click comes before the first step and therefore before the component listens, so it is
    // not recorded.
    button.OnFeedback.Raise();
    app.Step();
    // Hiding and showing must not subscribe a second time, or the click below would be recorded
    // twice.
    node.SetActive(false);
    node.SetActive(true);
    app.Step();

    button.OnFeedback.Raise();

    EXPECT_THAT(device.played, ElementsAre("effects/menuPopup"));
}

using ShippedSounds = AppTest;

TEST_F(ShippedSounds, EveryClipOfTheTableHasAFile) {
    const GameSoundsSO& sounds = GameSoundsSO::Instance();
    // Flattening turns the table into path and value pairs, so clips in nested lists are checked
    // too. An empty list flattens to null, which the string check below reports.
    const auto fields = nlohmann::json::parse(ToJson(sounds)).flatten();
    for (const auto& [field, value] : fields.items()) {
        if (field.ends_with("worldID"))
            continue;
        ASSERT_TRUE(value.is_string()) << field << " is an empty list";
        EXPECT_TRUE(is_regular_file(AudioClipFile(app.ResourceFolder(), AudioClip(value.get<std::string>())))) << field;
    }
}

} // namespace
} // namespace Kestrun
