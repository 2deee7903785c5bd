#include "engine/app/SteppedApplication.h"
#include "engine/render/Display.h"
#include "engine/scene/World.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace Engine;

namespace {

/// The smallest that a window may be.
constexpr Pixels WindowSize{270, 480};

/// Windows of the software renderer, on a scene with a picture, a text and a translucent box over both.
class WindowTest : public testing::Test {
protected:
    WindowTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        root.AddChild("Picture", Anchor::Centre(800, 800)).Add<Image>(Sprite("ui/panel"));
        root.AddChild("Label", Anchor::Top(900, 200)).Add<Text>("Forty-two", TextStyle{.size = 120});
        box.Add<Image>(Color::Hex(0x40c040).WithAlpha(0.6f));
    }

    SteppedApplication app;
    Node& root = World::Current().Lasting();
    Node& box = root.AddChild("Box", Anchor::BottomLeft(300, 300).At(100, 700));
};

TEST_F(WindowTest, DrawsAgainOnlyWhatHasChangedAndLooksAsIfItHadDrawnEverything) {
    const Display window{Display::Windowed{.title = "Partly", .size = WindowSize}};
    app.Step();
    app.Step();
    EXPECT_EQ(window.FramesShown(), 1) << "Nothing has changed";

    box.SetAnchoredPosition({500, 900});
    box.SetScale(1.3f);
    app.Step();
    EXPECT_EQ(window.FramesShown(), 2);

    const Display whole{Display::Windowed{.title = "Whole", .size = WindowSize}};
    app.Step();
    EXPECT_EQ(whole.FramesShown(), 1);
    const Bitmap partly = window.CaptureWindow();
    const Bitmap drawnWhole = whole.CaptureWindow();
    ASSERT_EQ(partly.Size(), WindowSize);
    ASSERT_EQ(drawnWhole.Size(), WindowSize);
    for (int y = 0; y < partly.Size().y; ++y) {
        for (int x = 0; x < partly.Size().x; ++x)
            ASSERT_EQ(partly.At({x, y}), drawnWhole.At({x, y})) << x << ", " << y;
    }
}

TEST_F(WindowTest, ADisplayDrawsNothingWhileTheGameIsInTheBackground) {
    Display display{Display::Windowed{.title = "Background", .size = WindowSize}};
    const auto pulse = [&](int frame) { box.SetScale(1.f + 0.01f * static_cast<float>(frame)); };

    for (int frame = 0; frame < 3; ++frame) {
        pulse(frame);
        app.Step();
    }
    EXPECT_EQ(display.FramesShown(), 3);

    app.OnPause.Raise(true);
    for (int frame = 3; frame < 6; ++frame) {
        pulse(frame);
        app.Step();
    }
    EXPECT_EQ(display.FramesShown(), 3);

    app.OnPause.Raise(false);
    app.Step();
    EXPECT_EQ(display.FramesShown(), 4);
}

} // namespace
