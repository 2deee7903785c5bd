#pragma once

#include "engine/input/AddressOpener.h"
#include "services/privacy/UserPrivacyData.h"
#include "services/privacy/UserPrivacySettings.h"

namespace Havlo::Privacy {

/// What a view's policy link and its switch for personalised ads are bound to.
class UserConsentController final : public Component {
public:
    static void OpenPrivacyPolicy() { OpenAddress(UserPrivacySettings::Instance().privacyPolicyUrl); }
    static void ToggleAdTargetingConsent(bool value) { UserPrivacyData::Global().SetAdTargeting(value); }
};

} // namespace Havlo::Privacy
