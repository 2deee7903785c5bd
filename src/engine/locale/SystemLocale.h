#pragma once

#include "engine/locale/ISystemLocale.h"

namespace Engine {

/// The locale of the machine that the game runs on. Its fonts go by the names of their files.
class SystemLocale final : public ISystemLocale {
public:
    std::string Language() const override;
    std::vector<InstalledFont> InstalledFonts() const override;
};

} // namespace Engine
