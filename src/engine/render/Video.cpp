/*
 * Ties SDL's video subsystem to the life of an object, and uses one such object to show an error
 * box.
 */
#include "engine/render/Video.h"

#include <SDL.h>
#include <fmt/format.h>

#include <optional>
#include <stdexcept>
#include <string_view>

namespace Engine {

Video::Video() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on: {}", SDL_GetError()));
    // Where it finds no desktop, SDL falls back on a driver that shows nothing, without a word.
    if (!IsSeen() && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor does not run for a constructor that throws, so the start above is undone
        // here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on");
    }
}

Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Video::IsSeen() {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen" && std::string_view(driver) != "dummy";
}

bool ShowErrorMessage(const std::string& title, const std::string& message) {
    // Lives until the box is closed. SDL counts the starts of a subsystem, so one that was already
    // running goes on afterwards.
    std::optional<Video> video;
    try {
        video.emplace();
    } catch (const std::runtime_error&) {
        return false;
    }
    return Video::IsSeen() &&
           SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) == 0;
}

} // namespace Engine
