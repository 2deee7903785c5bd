#pragma once

#include "localization/LocalizationManager.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// What a button that chooses a language is bound to.
class LocalizationHelper final : public Component {
public:
    static void SwitchLanguageTo(std::string_view langID) {
        Havlo::Localization::LocalizationManager::SwitchTo(langID);
        Havlo::Localization::LocalizationManager::ForceRefreshLabels();
    }
};

} // namespace Kestrun
