#pragma once

#include "utility/Prelude.h"
#include "utility/serialization/Archive.h"

#include <string>

namespace Havlo::Privacy {

/// The player's age and whether ads may be personalised. It has a preference key of its own, so it stays on the device
/// when the save travels. Of age and year of birth one is given, and the other follows from the current year.
class UserPrivacyData {
public:
    static constexpr const char* GlobalPrefsKey = "UserDataGlobal";

    /// Loaded on first use. A stored record that cannot be read gives a new one.
    static UserPrivacyData& Global();

    /// Both are 0 while they are not known. Every setter saves.
    int Age() const { return age; }
    void SetAge(int value);
    int YearOfBirth() const { return yearOfBirth; }
    void SetYearOfBirth(int value);
    bool AdTargeting() const { return adTargeting; }
    void SetAdTargeting(bool value);

    void Save() const;
    /// Works out what is missing, without blocking. Offline it waits for the network, but only once in a run.
    void TryUpdateDataBasedOnServerTime();

    void Describe(Archive& archive);

private:
    UserPrivacyData() = default;

    Routine CompleteRoutine();
    void Complete(int currentYear);

    int yearOfBirth = 0;
    int age = 0;
    bool adTargeting = false;
    std::string prefsKey = GlobalPrefsKey;

    bool registeredNetworkStateHandler = false;
    Subscription networkState;
};

} // namespace Havlo::Privacy
