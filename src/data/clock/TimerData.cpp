#include "data/clock/TimerData.h"

#include "data/clock/ServerTime.h"
#include "utility/serialization/SerializableDateTime.h"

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
    dateTime = ServerTime::UtcNow();
}

TimeSpan TimerData::GetTimeLeft() const {
    return dateTime ? *dateTime - ServerTime::UtcNow() : TimeSpan();
}

void TimerData::Describe(Archive& archive) {
    static_assert(DateText::Fits(Pattern));
    if (!archive.IsReading())
        return archive.WriteText("_dateTime", dateTime ? DateText(*dateTime, Pattern).View() : std::string_view());
    // A text that the document leaves out reads as the time that there is.
    std::string text = dateTime ? dateTime->ToString(Pattern) : std::string();
    archive.Field("_dateTime", text);
    dateTime = DateTime::Parse(text, Pattern);
}

} // namespace Kestrun
