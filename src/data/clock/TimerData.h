#pragma once

#include "utility/Prelude.h"
#include "utility/serialization/Archive.h"

#include <optional>
#include <string>
#include <string_view>

namespace Kestrun {

/// A saved point in time, or none, measured against the server clock. It is stored to the second.
class TimerData {
public:
    /// How times of the server clock are stored, here and in the preference keys.
    static constexpr std::string_view Pattern = "MM.dd.yyyy HH:mm:ss";

    static TimerData FromDateTime(DateTime time);

    /// A time is held.
    bool IsInitialized() const { return dateTime.has_value(); }
    /// A time is held, and it has come.
    bool IsCompleted() const;

    void SetNow();
    void SetDateTime(DateTime time) {
        dateTime = time;
        text.clear();
    }
    void Clear() {
        dateTime.reset();
        text.clear();
    }

    /// Negative once the time has passed; zero without one.
    TimeSpan GetTimeLeft() const;
    TimeSpan GetTimePassed() const { return -GetTimeLeft(); }
    /// The Unix epoch without a time.
    DateTime GetEndTime() const { return dateTime.value_or(DateTime::UnixEpoch()); }

    void Describe(Archive& archive);

private:
    std::optional<DateTime> dateTime;
    /// The stored text of `dateTime`, or empty until a save writes it: most timers stay as they are from one save to
    /// the next. Whatever changes the time clears it; writing fills it, also in a document held as const.
    mutable std::string text;
};

} // namespace Kestrun
