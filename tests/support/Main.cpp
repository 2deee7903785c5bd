/*
 * Runs the tests under one log capture, so an error that reaches it fails the test even if its
 * assertions hold.
 */
#include "engine/base/Log.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    const Engine::Log::Capture failOnErrors([](Engine::Severity severity, std::string_view line) {
        if (severity == Engine::Severity::Error)
            ADD_FAILURE() << "Logged error: " << line;
    });
    return RUN_ALL_TESTS();
}
