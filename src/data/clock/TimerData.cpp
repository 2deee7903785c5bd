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
    dateTime = ServerTime::UtcNow();
}

TimeSpan TimerData::GetTimeLeft() const {
    return dateTime ? *dateTime - ServerTime::UtcNow() : TimeSpan();
}

void TimerData::Describe(Archive& archive) {
    std::string text = dateTime ? dateTime->ToString(Pattern) : std::string();
    archive.Field("_dateTime", text);
    if (archive.IsReading())
        dateTime = DateTime::Parse(text, Pattern);
}

} // namespace Kestrun
