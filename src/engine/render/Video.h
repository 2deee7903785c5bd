#pragma once

#include <string>

namespace Engine {

/// SDL's video, started for as long as this lives. Throws `std::runtime_error`, with one line for the player, where
/// there is no display to show anything on, unless `SDL_VIDEODRIVER` asks for a driver that shows nothing.
class Video {
public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    /// False for the drivers that show nothing, which tests, tools and measurements ask for.
    static bool IsSeen();
};

/// Tells the player in a message box of the system's own, and returns once they have closed it. Where there is no
/// display, or the driver shows nothing, it shows nothing and returns false.
bool ShowErrorMessage(const std::string& title, const std::string& message);

} // namespace Engine
