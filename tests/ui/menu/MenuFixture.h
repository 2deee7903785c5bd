#pragma once

#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/driver/Driver.h"
#include "support/rules/Balances.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Kestrun {

/// The whole game, still loading: set remote values, then reach the menu.
class MenuFixture : public testing::Test {
protected:
    void SetRemoteValues(std::string_view json) const {
        std::ofstream(game.DataFolder() / Platform::LocalRemoteConfigService::FileName) << json;
    }

    void TapAll(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            game.TapWhenReady(name);
        game.Wait(0.5);
    }

    Playtest::Driver game;
};

} // namespace Kestrun
