#include "engine/base/Log.h"

#include <array>
#include <cstdio>

namespace Engine {
namespace {

// The log outlives applications: a test must hear what one logs while it starts and shuts down.
Log::Capture* newestCapture = nullptr;

void Print(Severity severity, std::string_view line) {
    static constexpr std::array Prefixes{"", "warning: ", "error: "};
    fmt::print(stderr, "{}{}\n", Prefixes.at(static_cast<std::size_t>(severity)), line);
}

} // namespace

Log::Capture::Capture(Sink sink) : sink(std::move(sink)), previous(std::exchange(newestCapture, this)) {}

Log::Capture::~Capture() {
    Capture** link = &newestCapture;
    while (*link != this)
        link = &(*link)->previous;
    *link = previous;
}

void Log::Capture::PassOn(Severity severity, std::string_view line) const {
    if (previous)
        previous->sink(severity, line);
    else
        Print(severity, line);
}

void Log::Write(Severity severity, std::string_view line) {
    if (newestCapture)
        newestCapture->sink(severity, line);
    else
        Print(severity, line);
}

} // namespace Engine
