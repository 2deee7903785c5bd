#include "data/clock/ServerTime.h"

#include "data/clock/TimeServiceSettings.h"
#include "engine/net/Http.h"
#include "engine/time/Clock.h"
#include "engine/time/LocalTime.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace Kestrun {
namespace {

constexpr auto RequestTimeout = std::chrono::seconds(10);
constexpr std::string_view Digits = "0123456789";

/// The moment that the number at the start of the text stands for, if there is such a date.
std::optional<DateTime> ReadTimeStamp(std::string_view text) {
    const auto latest = (DateTime::MaxValue() - DateTime::UnixEpoch()).Ticks() / TimeSpan::TicksPerMillisecond;
    std::int64_t milliseconds = 0;
    if (std::from_chars(text.data(), text.data() + text.size(), milliseconds).ec != std::errc() ||
        milliseconds > latest)
        return std::nullopt;
    return ServerTime::UnixTimeStampToDateTime(static_cast<double>(milliseconds));
}

} // namespace

DateTime ServerTime::UtcNow() {
    return Instance()->setTo.AddSeconds(Service<Clock>().Seconds() - Instance()->setAt);
}

DateTime ServerTime::LocalNow() {
    return ToLocalTime(UtcNow());
}

DateTime ServerTime::UnixTimeStampToDateTime(double milliseconds) {
    // In two steps, since a double cannot count so many ticks exactly.
    const double seconds = std::trunc(milliseconds / 1000);
    return DateTime::UnixEpoch().AddSeconds(seconds).AddSeconds((milliseconds - seconds * 1000) / 1000);
}

void ServerTime::OnAwake() {
    GetNode().KeepAcrossScenes();
    Set(Time::UtcNow());
}

void ServerTime::OnEnable() {
    Application& app = Application::Current();
    subscriptions += app.OnFocus.Subscribe([this](bool hasFocus) {
        if (hasFocus)
            GetServerTime();
    });
    subscriptions += app.OnPause.Subscribe([this](bool isPaused) {
        if (!isPaused)
            GetServerTime();
    });
    GetServerTime();
}

void ServerTime::GetServerTime() {
    request.Stop();
    if (const std::string url = TimeServiceSettings::Instance().Url(); url.empty())
        Apply({});
    else
        request = StartRoutine(RequestTimeRoutine(url));
}

Routine ServerTime::RequestTimeRoutine(std::string url) {
    const auto transfer = Service<IHttpClient>().Send({.url = std::move(url), .timeout = RequestTimeout});
    co_await WaitUntil([&transfer] { return transfer->isDone; });
    Apply(transfer->response);
}

void ServerTime::Apply(const HttpResponse& response) {
    std::optional<DateTime> answer;
    if (response.IsSuccess() && !response.body.empty()) {
        const auto start = response.body.find_first_of(Digits);
        // Meant: an answer without any number changes nothing, not even `IsInitialized`.
        if (start == std::string::npos)
            return;
        answer = ReadTimeStamp(std::string_view(response.body).substr(start));
    }
    Set(answer.value_or(Time::UtcNow()));
    initialized = true;
}

void ServerTime::Set(DateTime time) {
    setTo = time;
    // Not the time of the frame, which after a spell in the background dates from before it.
    setAt = Service<Clock>().Seconds();
}

} // namespace Kestrun
