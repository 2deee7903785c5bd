#pragma once

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

/// Announces that errors containing a text will be logged while it lives. The test fails if none is.
class ExpectedErrors {
public:
    explicit ExpectedErrors(std::string fragment) : fragment(std::move(fragment)) {}
    ~ExpectedErrors() { EXPECT_GT(count, 0) << "No error was logged that contains: " << fragment; }

    int Count() const { return count; }

private:
    std::string fragment;
    int count = 0;
    Engine::Log::Capture capture{[this](Engine::Severity severity, std::string_view line) {
        if (severity == Engine::Severity::Error && line.find(fragment) != std::string_view::npos)
            ++count;
        else
            capture.PassOn(severity, line);
    }};
};
