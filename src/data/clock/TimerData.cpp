/*
 * Holds an optional moment, compares it with ServerTime and stores it as text.
 */
#include "data/clock/TimerData.h"

#include "data/clock/ServerTime.h"

#include <string>

namespace Kestrun {

TimerData TimerData::FromDateTime(DateTime time) {
    TimerData timer;
    timer.SetDateTime(time);
    return timer;
}

bool TimerData::IsCompleted() const {
    return dateTime && ServerTime::UtcNow() >= *dateTime;
}

void TimerData::SetNow() {
    SetDateTime(ServerTime::UtcNow());
}

TimeSpan TimerData::GetTimeLeft() const {
    return dateTime ? *dateTime - ServerTime::UtcNow() : TimeSpan();
}

void TimerData::Describe(Archive& archive) {
    constexpr FieldName Key = "_dateTime";
    if (!archive.IsReading()) {
        // Formats only when no text is cached, so an unchanged timer is written again without the
        // conversion.
        if (text.empty() && dateTime)
            text = dateTime->ToString(Pattern);
        archive.Field(Key, text);
        return;
    }
    // Starts from the held time, so a field that the archive leaves untouched keeps it, to the
    // second.
    std::string read = dateTime ? dateTime->ToString(Pattern) : std::string();
    archive.Field(Key, read);
    dateTime = DateTime::Parse(read, Pattern);
    text.clear();
}

} // namespace Kestrun
