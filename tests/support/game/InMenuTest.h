#pragma once

#include "platform/local/LocalRemoteConfigService.h"
#include "playtest/driver/Driver.h"
#include "ui/menu/MenuController.h"
#include "ui/windows/WindowManager.h"

#include <gmock/gmock.h>

#include <fstream>
#include <string_view>

/// The whole game on a new save, in the menu, with no window open.
class InMenuTest : public testing::Test {
protected:
    InMenuTest() { EnterMenu(); }

    /// Starts again with this JSON object laid over the shipped remote values.
    void RestartWithRemote(std::string_view values) {
        std::ofstream(game.DataFolder() / Platform::LocalRemoteConfigService::FileName) << values;
        game.Restart();
        EnterMenu();
    }

    /// Makes a view in front of the menu, from a builder that takes a name and a place.
    template <class Builder>
    auto& Show(Builder builder, const char* name) {
        return Engine::Instantiate(builder, Kestrun::MenuController::Instance()->GetNode(), name, std::nullopt);
    }

    Playtest::Driver game;

private:
    void EnterMenu() const {
        game.ReachMenu();
        Kestrun::WindowManager::Instance()->CloseAllWindows();
        game.Wait(0.3);
    }
};
