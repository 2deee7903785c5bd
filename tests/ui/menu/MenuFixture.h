#pragma once

#include "playtest/driver/Driver.h"
#include "shop/ShopManager.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Kestrun {

/// The whole game, still loading: set remote values, then reach the menu.
class MenuFixture : public testing::Test {
protected:
    void SetRemoteValues(std::string_view json) const {
        std::ofstream(game.DataFolder() / "remote_config.json") << json;
    }

    void TapAll(std::initializer_list<const char*> names) const {
        for (const char* name : names)
            game.TapWhenReady(name);
        game.Wait(0.5);
    }

    static int Balance(CurrencyType currency) { return ShopManager::Instance()->GetBalance(currency); }

    static void SetBalance(CurrencyType currency, int amount) {
        ShopManager::Instance()->DebitBalance(currency, Balance(currency));
        ShopManager::Instance()->CreditBalance(currency, amount, CurrencySource::Generated);
    }

    Playtest::Driver game;
};

} // namespace Kestrun
