#pragma once

#include "engine/audio/IAudioDevice.h"

#include <filesystem>
#include <memory>

namespace Engine {

/// Where a clip's file is, given the folder of the resources.
std::filesystem::path AudioClipFile(const std::filesystem::path& resources, const AudioClip& clip);

/// Opens the loudspeakers. Effects are decoded when first played and then kept; music is streamed.
/// Where there is no sound device it warns, and gives one that plays nothing.
std::unique_ptr<IAudioDevice> OpenSdlAudioDevice(std::filesystem::path resources);

} // namespace Engine
