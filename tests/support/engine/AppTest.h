#pragma once

#include "engine/app/SteppedApplication.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

/// A test with a running application on a stepped clock, and a node to build under.
class AppTest : public testing::Test {
protected:
    Engine::SteppedApplication app;
    Engine::Node& root = Engine::World::Current().Lasting().AddChild("Test");
};
