#pragma once

#include "content/settings/JsonRemoteSettings.h"

#include <string>

namespace Havlo::Privacy {

/// The ages that the first-start gate offers, and where the privacy policy is.
class UserPrivacySettings final : public JsonRemoteSettingsOf<UserPrivacySettings> {
public:
    static UserPrivacySettings& Instance() {
        return ProjectSettingsDatabase::LoadOrCreateSettingsAsset<UserPrivacySettings>();
    }

    std::string privacyPolicyUrl = "https://kestrun.example/privacy_policy.txt";
    bool askForAge = true;
    /// With 0 the player must move the slider before confirming.
    int defaultAge = 0;
    int minAge = 1;
    int maxAge = 65;
    /// From this age on, personalised ads can be allowed.
    int ageOfConsent = 18;

private:
    void DescribeSettings(Archive& archive) override {
        archive.Field("privacyPolicyUrl", privacyPolicyUrl);
        archive.Field("askForAge", askForAge);
        archive.Field("defaultAge", defaultAge);
        archive.Field("minAge", minAge);
        archive.Field("maxAge", maxAge);
        archive.Field("ageOfConsent", ageOfConsent);
    }
};

} // namespace Havlo::Privacy
