/*
 * Runs short playtest scripts on a screen of widgets and checks what they print, what they do to
 * the game and how they fail. The fixture adds the screen to a running game, and Play feeds a
 * script to RunScript and returns its output.
 */
#include "playtest/driver/Script.h"

#include "engine/scene/Template.h"
#include "playtest/driver/Driver.h"
#include "playtest/hands/WidgetScreen.h"

#include <gmock/gmock.h>

#include <sstream>

namespace {

using namespace Playtest;
using testing::HasSubstr;

class ScriptTest : public testing::Test {
protected:
    // Members are made before this body runs, so the game already exists when its current world is
    // asked for.
    ScriptTest() { Engine::Instantiate(BuildWidgetScreen, Engine::World::Current().Lasting()); }

    std::string Play(const std::string& text) {
        std::istringstream script(text);
        std::ostringstream output;
        RunScript(game, script, output);
        return output.str();
    }

    Driver game;
};

TEST_F(ScriptTest, PlaysItsLinesAndRestartsTheGame) {
    const auto picture = game.DataFolder() / "shots" / "screen.png";
    const std::string tree = Play(fmt::format("# a comment\n\nwait 0.1\nuntil Field\ntap Field\ntype a b\nback\n"
                                              "drag Handle 1070 100\ntree\nshot \"{}\"\nrestart",
                                              picture.string()));
    EXPECT_THAT(tree, HasSubstr("\"a b\""));
    EXPECT_THAT(tree, HasSubstr(" at 10"));
    EXPECT_TRUE(std::filesystem::exists(picture));
    // The fixture, not the game, put the widgets there, so they are gone after the restart.
    EXPECT_FALSE(game.Sees("Field"));
}

TEST_F(ScriptTest, NamesTheLineThatFails) {
    for (const std::string line :
         {"tap Nobody", "tap", "tap 5", "wait soon", "dance", "back twice", "until Nobody 0.1"}) {
        // The harmless first line puts the failing one second, which shows that the number in the
        // message is counted.
        EXPECT_THAT([&] { Play("wait 0\n" + line); }, testing::ThrowsMessage<Failure>(HasSubstr("Line 2, " + line)));
    }
}

} // namespace
