/*
 * Checks addresses in `OpenAddress` before passing them to the application's opener.
 */
#include "engine/input/AddressOpener.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"

#include <SDL_error.h>
#include <SDL_misc.h>

#include <algorithm>

namespace Engine {

void SystemAddressOpener::Open(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
}

void OpenAddress(const std::string& address) {
    const bool isWeb = address.starts_with("http://") || address.starts_with("https://");
    // Blanks and control characters are refused as well. The byte must be unsigned: as a negative
    // char, any byte of a non-ASCII letter would count as below a blank.
    if (!isWeb || std::ranges::any_of(address, [](unsigned char byte) { return byte <= ' '; })) {
        Log::Warning("Not opening \"{}\": it is no web address", address);
        return;
    }
    if (auto* opener = Application::Current().FindService<IAddressOpener>())
        opener->Open(address);
}

} // namespace Engine
