#pragma once

#include <string>

namespace Engine {

/// Shows a web address outside the game.
class IAddressOpener {
public:
    virtual ~IAddressOpener() = default;

    virtual void Open(const std::string& address) = 0;
};

/// Hands the address to the player's browser.
class SystemAddressOpener final : public IAddressOpener {
public:
    void Open(const std::string& address) override;
};

/// Opens an http or https address with the application's `IAddressOpener`. Addresses may come from remote settings,
/// so anything else is refused with a warning.
void OpenAddress(const std::string& address);

} // namespace Engine
