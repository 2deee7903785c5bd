#pragma once

#include "utility/serialization/Archive.h"

namespace Kestrun {

/// The player's saved choices on the settings screen.
struct SettingsData {
    bool musicEnabled = true;
    bool soundsEnabled = true;
    bool vibrationsEnabled = true;
    /// Dice show their result without rolling.
    bool autoSkip = false;

    void Describe(Archive& archive) {
        archive.Field("musicEnabled", musicEnabled);
        archive.Field("soundsEnabled", soundsEnabled);
        archive.Field("vibrationsEnabled", vibrationsEnabled);
        archive.Field("autoSkip", autoSkip);
    }
};

} // namespace Kestrun
