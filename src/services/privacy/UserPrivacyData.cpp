/*
 * Keeps one privacy record in the device's preferences and fills in whichever of age and year of
 * birth is missing. A setter stores the given value, clears its counterpart and starts the
 * completion, which asks a time server for the current year. Offline, the completion waits for a
 * network notice. Because the waiting callback and the routine hold a pointer to the record, it
 * has to stay at one address.
 */
#include "services/privacy/UserPrivacyData.h"

#include "core/runners/RoutineRunner.h"
#include "data/clock/TimeServiceSettings.h"
#include "engine/net/Http.h"
#include "engine/storage/Preferences.h"
#include "services/network/NetworkState.h"
#include "utility/serialization/Json.h"

#include <optional>

namespace Havlo::Privacy {
namespace {

AppWide<std::optional<UserPrivacyData>> global;

/// From a header such as "Wed, 10 Mar 2027 12:00:00 GMT", and no other form.
std::optional<int> YearOf(const HttpResponse& response) {
    if (!response.error.empty())
        return std::nullopt;
    const auto time = DateTime::Parse(response.Header("date").value_or(""), "ddd, dd MMM yyyy HH:mm:ss GMT");
    return time ? std::optional(time->Year()) : std::nullopt;
}

} // namespace

UserPrivacyData& UserPrivacyData::Global() {
    if (*global)
        return **global;

    UserPrivacyData stored;
    // Reading goes into a temporary, so a record that fails halfway leaves none of its values
    // behind.
    const bool readable = static_cast<bool>(FromJson(Service<Preferences>().GetString(GlobalPrefsKey), stored));
    UserPrivacyData& record = global->emplace(readable ? std::move(stored) : UserPrivacyData());
    // Exactly one of the two is known, so an earlier run ended before the year arrived; try again.
    // This must run on the record in its final place, not on the temporary, since the callbacks
    // capture its address.
    if ((record.age != 0) != (record.yearOfBirth != 0))
        record.TryUpdateDataBasedOnServerTime();
    return record;
}

void UserPrivacyData::SetAge(int value) {
    // Clearing the old year is what makes Complete derive a new one from this age.
    yearOfBirth = 0;
    age = value;
    TryUpdateDataBasedOnServerTime();
    // Saved without waiting for the year, so the answer survives if the game closes first.
    Save();
}

void UserPrivacyData::SetYearOfBirth(int value) {
    yearOfBirth = value;
    age = 0;
    TryUpdateDataBasedOnServerTime();
    Save();
}

void UserPrivacyData::SetAdTargeting(bool value) {
    adTargeting = value;
    Save();
}

void UserPrivacyData::Save() const {
    auto& preferences = Service<Preferences>();
    preferences.SetString(prefsKey, ToJson(*this));
    preferences.Save();
}

void UserPrivacyData::TryUpdateDataBasedOnServerTime() {
    if (Networking::NetworkState::IsConnected()) {
        RoutineRunner::StartRoutine(CompleteRoutine());
    } else if (!std::exchange(registeredNetworkStateHandler, true)) {
        networkState = Networking::NetworkState::StateChanged().Subscribe([this](bool connected) {
            if (!connected)
                return;
            // Ends the wait, so later reconnections do not start the routine again.
            networkState.Reset();
            RoutineRunner::StartRoutine(CompleteRoutine());
        });
    }
}

Routine UserPrivacyData::CompleteRoutine() {
    const std::string url = Kestrun::TimeServiceSettings::Instance().Url();
    // With no time server configured, the device's own clock supplies the year.
    if (url.empty()) {
        Complete(Time::UtcNow().Year());
        co_return;
    }
    // HEAD is enough, because only the date header of the answer is used.
    const auto transfer = Service<IHttpClient>().Send({.url = url, .method = HttpMethod::Head});
    co_await WaitUntil([&transfer] { return transfer->isDone; });
    // A failed request or an unreadable date leaves the record half filled, which Global notices
    // at the next start.
    if (const auto year = YearOf(transfer->response))
        Complete(*year);
}

void UserPrivacyData::Complete(int currentYear) {
    // In 2027 an age of 20 gives 2007, and a birth year of 2007 gives 20. The birthday is unknown,
    // so the result can be off by one. If both or neither are set, nothing is derived and a
    // repeated run changes no value.
    if (yearOfBirth == 0 && age > 0)
        yearOfBirth = currentYear - age;
    else if (yearOfBirth > 0 && age == 0)
        age = currentYear - yearOfBirth;
    Save();
}

void UserPrivacyData::Describe(Archive& archive) {
    archive.Field("yearOfBirth", yearOfBirth);
    archive.Field("age", age);
    archive.Field("adTargeting", adTargeting);
    archive.Field("prefsKey", prefsKey);
}

} // namespace Havlo::Privacy
