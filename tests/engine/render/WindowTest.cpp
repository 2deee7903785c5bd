/*
 * Opens windows on SDL's dummy video driver and checks when they draw, what they show and which
 * texture copies they hold. Stepping the application is what makes an open window draw, and
 * FramesShown tells whether it did. Pixels are compared between two displays of the same scene, so
 * the tests need no stored pictures. The last test changes environment variables for a while to
 * see when running without a visible screen is accepted.
 */
#include "engine/app/SteppedApplication.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/render/Video.h"
#include "engine/scene/World.h"
#include "engine/text/Fonts.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>

using namespace Engine;

namespace {

/// The smallest that a window may be.
constexpr Pixels WindowSize{270, 480};

/// Windows of the software renderer, on a scene with a picture, a text and a translucent box over both.
class WindowTest : public testing::Test {
protected:
    // The tests open their windows after this body has run, so the driver is chosen by then.
    WindowTest() {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        root.AddChild("Picture", Anchor::Centre(800, 800)).Add<Image>(Sprite("ui/panel"));
        root.AddChild("Label", Anchor::Top(900, 200)).Add<Text>("Forty-two", TextStyle{.size = 120});
        box.Add<Image>(Color::Hex(0x40c040).WithAlpha(0.6f));
    }

    /// Pulses the box, so that the window draws, for longer than it keeps a copy of a texture that it no longer shows.
    void DrawForSeconds() {
        for (int frame = 0; frame < 150; ++frame) {
            box.SetScale(1.f + 0.001f * static_cast<float>(frame % 2));
            app.Step();
        }
    }

    SteppedApplication app;
    Node& root = World::Current().Lasting();
    Node& box = root.AddChild("Box", Anchor::BottomLeft(300, 300).At(100, 700));
};

TEST_F(WindowTest, DrawsAgainOnlyWhatHasChangedAndLooksAsIfItHadDrawnEverything) {
    const Display window{Display::Windowed{.title = "Partly", .size = WindowSize}};
    app.Step();
    // The letters are made on a thread of their own too, and a busy machine may hand them over later than the rasters.
    ASSERT_TRUE(app.RunUntil(
        [] { return !SpriteCache::Shared().IsRasterising() && !Fonts::Shared().Atlas().IsMaking(); }, 30.0));
    // Shows whatever arrived during the wait, so that the next step has nothing left to draw.
    app.Step();
    const std::int64_t shown = window.FramesShown();
    app.Step();
    EXPECT_EQ(window.FramesShown(), shown) << "Nothing has changed";

    // Both the place that the box leaves and the one it moves to must be drawn again, and in a
    // single frame.
    box.SetAnchoredPosition({500, 900});
    box.SetScale(1.3f);
    app.Step();
    EXPECT_EQ(window.FramesShown(), shown + 1);

    // A new window has no earlier frame to build on, so it draws everything and serves as the
    // yardstick for the partly drawn one.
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

TEST_F(WindowTest, TheWindowDropsCopiesThatItNoLongerShowsUnlessTheyAreTheOnlyOnes) {
    const Display screenshots{Display::Windowless{.size = WindowSize}};
    const Bitmap before = screenshots.Capture();
    const Display window{Display::Windowed{.title = "Copies", .size = WindowSize}};
    DrawForSeconds();

    const auto batches = Stage::Draw(Viewport::Fit(WindowSize).PixelsPerUnit()).Batches();
    EXPECT_TRUE(std::ranges::any_of(batches, [](const auto& batch) {
        return batch.material.texture && !batch.material.texture->HoldsPixels();
    })) << "The picture's raster is held by the window alone";
    // The screenshot must come out as before, although at least one texture no longer holds its
    // own pixels.
    const Bitmap after = screenshots.Capture();
    ASSERT_EQ(after.Size(), before.Size());
    for (int y = 0; y < after.Size().y; ++y) {
        for (int x = 0; x < after.Size().x; ++x)
            ASSERT_EQ(after.At({x, y}), before.At({x, y})) << x << ", " << y;
    }

    // The letters' page holds its pixels, so the window's copy goes. The picture's raster has none but that copy.
    const std::size_t shown = window.TextureBytes();
    // With both nodes hidden, neither texture is shown any longer, so only the rule about the last
    // copy tells them apart.
    root.Find("Label")->SetActive(false);
    root.Find("Picture")->SetActive(false);
    DrawForSeconds();
    constexpr std::size_t LetterPage = std::size_t{1024} * 1024 * sizeof(Pixel);
    EXPECT_EQ(shown - window.TextureBytes(), LetterPage);
    // What remains includes the copy of the picture's raster, which could not be had back from the
    // texture.
    EXPECT_GT(window.TextureBytes(), 0U);
}

TEST_F(WindowTest, ADisplayDrawsNothingWhileTheGameIsInTheBackground) {
    Display display{Display::Windowed{.title = "Background", .size = WindowSize}};
    // Gives the box a new scale in each frame, so a window that draws nothing cannot be explained
    // by an unchanged scene.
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

    // The three changes made during the pause show up together in one frame.
    app.OnPause.Raise(false);
    app.Step();
    EXPECT_EQ(display.FramesShown(), 4);
}

/// Sets environment variables, or clears them for none, for as long as it lives.
class Environment {
public:
    explicit Environment(const std::map<std::string, std::optional<std::string>>& values) {
        for (const auto& [name, value] : values) {
            // Copied into a string before the variable is set, as setenv may invalidate the
            // pointer from getenv. A variable that did not exist is remembered as none and cleared
            // again at the end.
            const char* before = std::getenv(name.c_str());
            saved[name] = before ? std::optional<std::string>(before) : std::nullopt;
            Set(name, value);
        }
    }
    ~Environment() {
        for (const auto& [name, value] : saved)
            Set(name, value);
    }
    // A copy would put the old values back a second time, at the end of its own life.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value)
            ::setenv(name.c_str(), value->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    std::map<std::string, std::optional<std::string>> saved;
};

TEST(Video, RunsUnseenOnlyWhereThatIsAskedFor) {
    const SteppedApplication app;
    const Environment noDisplay({{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}});
    {
        // Cleared explicitly, because the fixture above sets this variable and leaves it set for
        // the rest of the process.
        const Environment unasked({{"SDL_VIDEODRIVER", std::nullopt}});
        const auto openWindow = [] { const Display window(Display::Windowed{.title = "Unseen", .size = WindowSize}); };
        EXPECT_THAT(openWindow, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("There is no display")));
        EXPECT_FALSE(ShowErrorMessage("Unseen", "Nobody reads this"));
    }
    for (const char* driver : {"offscreen", "dummy"}) {
        const Environment asked({{"SDL_VIDEODRIVER", driver}});
        EXPECT_NO_THROW({ const Video video; }) << driver;
        // A message that nobody can see counts as not shown, even where running unseen was asked
        // for.
        EXPECT_FALSE(ShowErrorMessage("Unseen", "Nobody reads this")) << driver;
    }
}

} // namespace
