/*
 * Checks what reaches the screen when a scene is drawn, either in the pixels of a small windowless
 * display or in the vertices and batches that Stage::Draw builds. The fixture writes SVG pictures
 * to a temporary resource folder; its tests place nodes under the lasting root, draw, and read
 * back single pixels or corners. The cache tests mostly work on a SpriteCache of their own over
 * the same folder, where BeginFrame starts a frame and rasters are asked for by scale.
 */
#include "engine/app/SteppedApplication.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Cube.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/RectMask.h"
#include "support/engine/ExpectedErrors.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <fstream>
#include <vector>

using namespace Engine;

namespace {

constexpr Pixel Black{0, 0, 0, 255};
constexpr Pixel Red{255, 0, 0, 255};
constexpr Pixel Blue{0, 0, 255, 255};
constexpr Pixel White{255, 255, 255, 255};

/// Draws on a display with one pixel to ten world units, from pictures of its own.
class DrawingTest : public testing::Test {
protected:
    // The fields below are built before this body runs, so the application already has its
    // resource folder when the pictures are written into it.
    DrawingTest() {
        std::filesystem::create_directory(folder / "art");
        // The red rim is 30 wide and the sliced borders are 40, so the middle cell is all blue.
        // Where the red ends on screen tells whether a border kept its size.
        std::ofstream(folder / "art/framed.svg") << R"(<svg viewBox="0 0 150 130" data-slice="40 40 40 40">
            <rect width="150" height="130" fill="#f00"/><rect x="30" y="30" width="90" height="70" fill="#00f"/></svg>)";
        std::ofstream(folder / "art/left.svg") << R"(<svg viewBox="0 0 100 100">
            <rect width="50" height="100" fill="#fff"/></svg>)";
    }

    Node& Place(float x, float y, float width, float height) {
        return root.AddChild("Placed", Anchor::BottomLeft(width, height).At(x, y));
    }
    // Captures the whole display anew on each call, so loops over many pixels take one Capture
    // instead. The cast drops the fraction: x = 115 falls in pixel 11, which covers 110 to 120.
    Pixel At(float x, float y) const { return display.Capture().At(Pixels(display.WorldToWindow({x, y}))); }

    // The order of the fields matters: the application takes its path from the folder, and both it
    // and the display are destroyed before the folder is.
    TempFolder folder;
    SteppedApplication app{{.resourceFolder = folder.Path()}};
    Display display{Display::Windowless{{108, 192}}};
    Node& root = World::Current().Lasting();
};

// At 540 pixels for 1080 units, a pixel is two units. A surface 1100 high gives 2200, but 1400
// would give 2800, so the height stops at 2400; that takes 1200 pixels, and the 200 left over
// split into margins of 100. A surface of 1540 by 960 is too wide instead: 540 pixels are used,
// with 500 on either side.
TEST(Viewport, StaysBetweenPhoneProportionsAndLetterboxesBeyond) {
    struct Case {
        Pixels surface;
        float worldHeight;
        Pixels origin;
    };
    for (const auto& [surface, worldHeight, origin] :
         {Case{{540, 960}, 1920, {0, 0}}, Case{{540, 1100}, 2200, {0, 0}}, Case{{540, 1400}, 2400, {0, 100}},
          Case{{1540, 960}, 1920, {500, 0}}}) {
        const Viewport viewport = Viewport::Fit(surface);
        EXPECT_EQ(viewport.worldSize.y, worldHeight);
        EXPECT_EQ(viewport.origin, origin);
        EXPECT_EQ(viewport.ToWorld(Vec2(origin)), Vec2(0, worldHeight));
    }
}

TEST(DrawList, OutgrowsTheRoomOfABusyFrameAndItsCopiesHoldWhatItHolds) {
    // The position carries the numbers of the quad and the corner, so a vertex misplaced by
    // growing or copying the list is noticed.
    const auto corner = [](std::size_t quad, int place) {
        return Vertex{{static_cast<float>(quad), static_cast<float>(place)}, Red, {0.5f, 0.25f}};
    };
    // One quad more than the room of a busy frame, in two batches.
    constexpr std::size_t Quads = DrawList::BusyFrame / 4 + 1;
    const Material plain;
    const Material glow{.blend = Blend::Additive};
    DrawList list;
    for (std::size_t quad = 0; quad < Quads; ++quad)
        list.AddQuad(quad < Quads / 2 ? plain : glow,
                     {corner(quad, 0), corner(quad, 1), corner(quad, 2), corner(quad, 3)});

    const auto expectAll = [&](const DrawList& drawn) {
        ASSERT_EQ(drawn.Batches().size(), 2U);
        std::size_t quad = 0;
        for (const DrawList::Batch& batch : drawn.Batches()) {
            const auto corners = drawn.Vertices(batch);
            const auto places = drawn.Indices(batch);
            ASSERT_EQ(places.size(), corners.size() / 4 * 6);
            for (std::size_t each = 0; each < corners.size() / 4; ++each, ++quad) {
                for (int place = 0; place < 4; ++place)
                    ASSERT_EQ(corners[each * 4 + static_cast<std::size_t>(place)], corner(quad, place)) << quad;
                // Indices count from the first vertex of their own batch, not of the list. The
                // second quad of either batch uses 4, 5, 6 and 4, 6, 7.
                const int first = static_cast<int>(each) * 4;
                ASSERT_TRUE(std::ranges::equal(places.subspan(each * 6, 6),
                                               std::array{first, first + 1, first + 2, first, first + 2, first + 3}))
                    << quad;
            }
        }
        EXPECT_EQ(quad, Quads);
    };
    expectAll(list);
    const DrawList copy = list;
    expectAll(copy);
    DrawList assigned;
    assigned = list;
    expectAll(assigned);

    // The list is emptied and filled again while the assigned copy lives on; if they shared
    // storage, the last check would see the new quad.
    list.Clear();
    list.AddQuad(glow, {corner(0, 0), corner(0, 1), corner(0, 2), corner(0, 3)});
    ASSERT_EQ(list.Batches().size(), 1U);
    EXPECT_EQ(list.Vertices(list.Batches()[0]).size(), 4U);
    expectAll(assigned);
}

TEST_F(DrawingTest, ATranslucentSlicedImageKeepsItsBordersAndShowsNoSeams) {
    // At 105 units the edges of the panel fall halfway through a pixel.
    Node& panel = Place(105, 105, 800, 800);
    panel.Add<Image>(Sprite("framed"));
    // The borders stay 40 units wide on a panel of 800. Were the picture simply stretched, red
    // would reach 30 * 800 / 150 = 160 units in, and the second point, 50 units in, would be red
    // too.
    EXPECT_EQ(At(115, 500), Red);
    EXPECT_EQ(At(155, 500), Blue);

    panel.Add<CanvasGroup>().SetAlpha(0.5f);
    const Bitmap shot = display.Capture();
    // Red, blue or a blend of them at half alpha adds up to about 127.5. Overlapping cells would
    // be blended twice and come out brighter, and a gap would be darker. The loop stays more than
    // a pixel inside the panel, which spans 10.5 to 90.5 across, to leave out its half-covered
    // rim.
    for (int y = 103; y < 180; ++y) {
        for (int x = 12; x < 89; ++x)
            ASSERT_NEAR(shot.At({x, y}).r + shot.At({x, y}).b, 128, 1) << x << ", " << y;
    }
}

// Nothing behind it could show, so it is left out of the frame; but not while the picture has no raster yet, as a
// stand-in that shows nothing hides nothing.
TEST_F(DrawingTest, APictureThatHidesTheWholeScreenLeavesWhatIsBehindItUndrawn) {
    std::ofstream(folder / "art/wall.svg")
        << R"(<svg viewBox="0 0 100 100"><rect width="100" height="100" fill="#00f"/></svg>)";
    // Each image adds 4 corners, so a frame has 12 with all three images and 8 when the one behind
    // is left out. The scale is that of the display, a tenth of a pixel per unit.
    const auto corners = [] {
        std::size_t count = 0;
        for (const DrawList::Batch& batch : Stage::Draw(0.1f).Batches())
            count += batch.vertexCount;
        return count;
    };
    struct Case {
        const char* what;
        bool opaque;
        float alpha;
        float width;
        std::size_t corners;
    };
    // The picture is blue from edge to edge in every case, so the difference comes from the
    // settings alone: the third case shows that the image must be declared opaque, and the fourth
    // leaves a strip of 80 units uncovered.
    for (const auto& [what, opaque, alpha, width, expected] :
         {Case{"hides", true, 1.f, 1080, 8}, Case{"translucent", true, 0.5f, 1080, 12},
          Case{"not known to be opaque", false, 1.f, 1080, 12},
          Case{"narrower than the screen", true, 1.f, 1000, 12}}) {
        Node& scene = Place(0, 0, 1080, 1920);
        scene.AddChild("Behind").Add<Image>(Color::Hex(0xFF0000));
        auto& wall =
            scene.AddChild("Wall", Anchor::BottomLeft(width, 1920)).Add<Image>(Sprite("wall"), ImageMode::Cover);
        wall.SetOpaque(opaque);
        wall.SetAlpha(alpha);
        scene.AddChild("Front", Anchor::BottomLeft(100, 100)).Add<Image>(Color::White());
        // Asked in the first case alone, as later cases may find the raster that this one made.
        if (std::string_view(what) == "hides")
            EXPECT_EQ(corners(), 12U) << "before its first raster";
        EXPECT_EQ(corners(), expected) << what;
        EXPECT_EQ(At(540, 960).r > 0, alpha < 1.f) << what;
        // Otherwise this scene would add its corners to those of the next case.
        scene.DestroyImmediately();
    }
}

TEST_F(DrawingTest, RoundingNeverTakesACornerOutsideItsTexture) {
    // Some 440 sizes, most of them not whole, round the cell borders in many ways. The comparison
    // below is exact, so even the last bit of a float beyond 1 fails.
    for (float size = 90.f; size < 400.f; size += 0.7f)
        Place(0, 0, size, size).Add<Image>(Sprite("framed"));
    const DrawList& list = Stage::Draw(1.f);
    ASSERT_FALSE(list.Batches().empty());
    for (const DrawList::Batch& batch : list.Batches()) {
        for (const Vertex& corner : list.Vertices(batch))
            ASSERT_EQ(corner.uv, glm::clamp(corner.uv, 0.f, 1.f));
    }
}

TEST_F(DrawingTest, APartlyFilledBarKeepsItsEnd) {
    // Half of 1000 is 500, and the red end lies at 470 to 500. Were the full bar merely cut off at
    // 500, the point at 485 would still be blue.
    Place(0, 0, 1000, 200).Add<Image>(Sprite("framed")).SetFillAmount(0.5f);
    EXPECT_EQ(At(445, 100), Blue);
    EXPECT_EQ(At(485, 100), Red);
    EXPECT_EQ(At(505, 100), Black);
}

// Filled this little, the bar shows only part of its left column of cells; the others are cut away whole.
TEST_F(DrawingTest, ASlicedImageDrawsOnlyTheCellsThatShow) {
    // A fill of 0.02 leaves 20 units, half the width of the left border, so one column of three
    // cells remains.
    Place(0, 0, 1000, 200).Add<Image>(Sprite("framed")).SetFillAmount(0.02f);
    const DrawList& list = Stage::Draw(1.f);
    ASSERT_EQ(list.Batches().size(), 1U);
    const auto corners = list.Vertices(list.Batches()[0]);
    ASSERT_EQ(corners.size(), 3U * 4U);
    EXPECT_EQ(list.Indices(list.Batches()[0]).size(), 3U * 6U);
    for (const Vertex& corner : corners)
        EXPECT_LE(corner.position.x, 20.f);
}

// A sliced image keeps its cells from one frame to the next; whatever changes them, it draws as a new image would.
TEST_F(DrawingTest, ASlicedImageChangedAfterADrawDrawsAsANewOneWould) {
    // Has the size of the framed picture but other borders, so cells kept from the old picture
    // would show in the corners.
    std::ofstream(folder / "art/narrow.svg") << R"(<svg viewBox="0 0 150 130" data-slice="10 20 30 40">
        <rect width="150" height="130" fill="#0f0"/></svg>)";
    const auto corners = [] {
        const DrawList& list = Stage::Draw(1.f);
        std::vector<Vertex> all;
        for (const DrawList::Batch& batch : list.Batches())
            all.insert(all.end(), list.Vertices(batch).begin(), list.Vertices(batch).end());
        return all;
    };
    struct Case {
        const char* what;
        void (*change)(Image&);
    };
    for (const auto& [what, change] : {
             Case{"resized", [](Image& image) { image.GetNode().SetSize({300, 90}); }},
             Case{"filled less", [](Image& image) { image.SetFillAmount(0.3f); }},
             Case{"filled from the top",
                  [](Image& image) {
                      image.SetFillAmount(0.6f);
                      image.SetFillOrigin(FillOrigin::Top);
                  }},
             Case{"borders scaled", [](Image& image) { image.SetPatternScale(0.5f); }},
             Case{"another picture", [](Image& image) { image.SetSprite(Sprite("narrow")); }},
         }) {
        // Here the change comes before the first draw, so there are no cells yet that could be out
        // of date.
        Node& drawn = Place(0, 0, 600, 300);
        change(drawn.Add<Image>(Sprite("framed")));
        const std::vector<Vertex> fresh = corners();
        drawn.DestroyImmediately();

        Node& changed = Place(0, 0, 600, 300);
        auto& image = changed.Add<Image>(Sprite("framed"));
        // This draw makes the cells that the change must then outdate; without it the second image
        // would be as new as the first.
        ASSERT_FALSE(corners().empty());
        change(image);
        EXPECT_EQ(corners(), fresh) << what;
        changed.DestroyImmediately();
    }
}

TEST_F(DrawingTest, ImagesAreMirroredTintedGrayedAndClipped) {
    Node& mask = Place(0, 0, 400, 200);
    mask.Add<RectMask>();
    // The image is 400 high and its mask 200, so the point at height 300 is cut away.
    auto& image = mask.AddChild("Image", Anchor::BottomLeft(400, 400)).Add<Image>(Sprite("left"), Color::Hex(0xFF0000));
    EXPECT_EQ(At(100, 100), Red);
    EXPECT_EQ(At(100, 300), Black);

    // Mirroring moves the filled half to the right. Gray weighs the channels instead of averaging
    // them: pure red becomes 76, where an average would give 85.
    image.SetMirrored(true);
    image.SetGray(true);
    EXPECT_EQ(At(100, 100), Black);
    EXPECT_EQ(At(300, 100), (Pixel{76, 76, 76, 255}));
}

// White on white must stay white. If the colour of transparent pixels leaked in where edges are
// blended, gray would show. Row 140 lies at heights 510 to 520, close to the middle of the node at
// 503.
TEST_F(DrawingTest, EdgesHaveNoDarkFringe) {
    root.Add<Image>(Color::White());
    Node& node = Place(303, 303, 400, 400);
    node.Add<Image>(Sprite("left"));
    node.SetRotation(10);
    const Bitmap shot = display.Capture();
    for (int x = 0; x < shot.Size().x; ++x)
        ASSERT_EQ(shot.At({x, 140}), White) << x;
}

TEST_F(DrawingTest, EveryCubeFaceReadsUprightAndUnmirroredWhenTurnedToTheTop) {
    auto& cube = Place(0, 0, 400, 400).Add<Cube>();
    for (int index = 0; index < Cube::FaceCount; ++index)
        cube.Face(index).AddChild("Mark", Anchor::TopRight(150, 150)).Add<Image>(Color::Hex(0xFF0000));

    for (int index = 0; index < Cube::FaceCount; ++index) {
        const auto [normal, up] = Cube::Axes.at(static_cast<std::size_t>(index));
        // The columns are the right, normal and up of the face, so the matrix takes the y axis to
        // the normal and the z axis to up. Its inverse therefore brings the face to the top. This
        // order of columns gives a rotation without mirroring, which quat_cast needs.
        cube.SetOrientation(glm::inverse(glm::quat_cast(glm::mat3(glm::cross(normal, up), normal, up))));
        // The point is 120 units right of and above the centre, where only an upright, unmirrored
        // top face has its mark.
        const auto hits = Stage::HitsAt({320, 320});
        ASSERT_EQ(hits.size(), 1U);
        EXPECT_EQ(hits[0]->GetNode().Parent(), &cube.Face(index));
        EXPECT_EQ(At(320, 320), Red);
    }
}

TEST_F(DrawingTest, APulseNeedsNoNewRaster) {
    Node& node = Place(0, 0, 400, 400);
    node.Add<Image>(Sprite("left"));
    // Makes the raster that must then serve every scale from 0.7 to 1.4.
    Stage::Draw(1.f);
    const std::size_t bytes = SpriteCache::Shared().Bytes();
    for (const float scale : {0.7f, 0.9f, 1.1f, 1.4f}) {
        node.SetScale(scale);
        Stage::Draw(1.f);
    }
    EXPECT_EQ(SpriteCache::Shared().Bytes(), bytes);
}

TEST_F(DrawingTest, OverBudgetTheCacheDropsOnlyWhatIsNoLongerDrawn) {
    // With a budget of 1 any raster is too much, so use alone decides what stays.
    SpriteCache cache(folder / "art", 1);
    // Lifetime watches a raster without keeping it alive, or this one could not expire while it is
    // held here.
    const auto stale = cache.Raster(*cache.Find(Sprite("left")), 1.f, false).Lifetime();
    cache.BeginFrame();
    const auto shown = cache.Raster(*cache.Find(Sprite("framed")), 1.f, false).Lifetime();
    // The frame that ends here asked for the framed picture alone, so that one stays although the
    // cache is over its budget.
    cache.BeginFrame();
    EXPECT_TRUE(stale.expired());
    EXPECT_FALSE(shown.expired());
}

TEST_F(DrawingTest, InTheBackgroundNoPictureIsRasterisedWithinAFrameAndOnlyALargeOneHasADraft) {
    struct Case {
        float side;
        bool drafted;
    };
    for (const auto& [side, drafted] : {Case{100.f, false}, Case{600.f, true}}) {
        SpriteCache atOnce(folder / "art");
        SpriteCache cache(folder / "art");
        cache.RasteriseInBackground();
        const auto sizeIn = [side](SpriteCache& sprites) {
            sprites.BeginFrame();
            Picture& picture = *sprites.Find(Sprite("left"));
            return sprites.Raster(picture, side / picture.Size().x, false).Size().x;
        };
        const int full = sizeIn(atOnce);

        EXPECT_EQ(sizeIn(cache), 1) << "Nothing is rasterised within the frame at " << side;
        bool draftShown = false;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        for (int size = 1; size != full; size = sizeIn(cache)) {
            ASSERT_TRUE(size == 1 || size < 100) << size << " is neither nothing nor a draft";
            draftShown = draftShown || size > 1;
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        }
        // The large picture is not required to show its draft, since the full raster may arrive
        // before any frame has seen one.
        if (!drafted)
            EXPECT_FALSE(draftShown) << "A small picture goes straight from nothing to its raster";
    }
}

// The threads are handed the orders of a frame in a few jobs, so orders that come while they are all busy, and the
// same order asked for again, must still each give one raster.
TEST_F(DrawingTest, InTheBackgroundEveryRasterAskedForArrivesOnceHoweverManyComeAtOnce) {
    SpriteCache atOnce(folder / "art");
    SpriteCache cache(folder / "art");
    cache.RasteriseInBackground();
    const auto askForAll = [](SpriteCache& sprites) {
        std::vector<int> widths;
        for (const char* name : {"left", "framed"}) {
            Picture& picture = *sprites.Find(Sprite(name));
            for (float side = 16.f; side <= 190.f; side += 6.f)
                widths.push_back(sprites.Raster(picture, side / picture.Size().x, true).Size().x);
        }
        return widths;
    };
    const std::vector<int> made = askForAll(atOnce);

    cache.BeginFrame();
    askForAll(cache);
    askForAll(cache);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (cache.IsRasterising() && std::chrono::steady_clock::now() < deadline) {
        cache.BeginFrame();
        askForAll(cache);
    }
    // A raster may have finished after the last frame of the loop began, so one more frame takes
    // it in. If the loop ran into its deadline, the comparison below fails.
    cache.BeginFrame();
    EXPECT_EQ(askForAll(cache), made);
    EXPECT_EQ(cache.Bytes(), atOnce.Bytes()) << "no raster is made twice";
}

// A picture read ahead is the one drawn later, even once its file is gone; one that cannot be read is left to be
// reported when it is drawn.
TEST_F(DrawingTest, ExpectedPicturesAreReadAheadAndBrokenOnesReportedWhenDrawn) {
    std::filesystem::create_directories(folder / "art/kit/frames");
    std::filesystem::copy_file(folder / "art/left.svg", folder / "art/kit/frames/plate.svg");
    std::ofstream(folder / "art/kit/broken.svg") << "<svg/>";
    std::ofstream(folder / "art/kit/notes.txt") << "not a picture";
    SpriteCache cache(folder / "art");
    cache.ExpectFolder("kit");
    cache.Expect(Sprite("framed"));
    cache.Expect(Sprite("nothing"));

    // True means that something is left to read, as with no time at all. False means that
    // everything expected has been dealt with, the unreadable pictures included.
    EXPECT_TRUE(cache.LoadAhead(std::chrono::microseconds(0)));
    EXPECT_FALSE(cache.LoadAhead(std::chrono::seconds(10)));
    for (const char* file : {"kit/frames/plate.svg", "framed.svg"})
        std::filesystem::remove(folder / "art" / file);
    ASSERT_NE(cache.Find(Sprite("kit/frames/plate")), nullptr);
    EXPECT_EQ(cache.Find(Sprite("kit/frames/plate"))->Size(), Vec2(100.f));
    EXPECT_NE(cache.Find(Sprite("framed")), nullptr);

    // Set up after the reading ahead, so they count what Find reports.
    const ExpectedErrors errors("kit/broken");
    const ExpectedErrors missing("nothing");
    EXPECT_EQ(cache.Find(Sprite("kit/broken")), nullptr);
    EXPECT_EQ(cache.Find(Sprite("nothing")), nullptr);
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(missing.Count(), 1);
}

// Those expected up to a point are read first, and the rest only by a later call, as their files then stand.
TEST_F(DrawingTest, PicturesExpectedFirstCanBeReadBeforeThoseExpectedAfterThem) {
    for (const char* name : {"first", "later"})
        std::filesystem::copy_file(folder / "art/left.svg", folder / "art" / (std::string(name) + ".svg"));
    SpriteCache cache(folder / "art");
    cache.Expect(Sprite("first"));
    const std::size_t first = cache.ExpectedSoFar();
    cache.Expect(Sprite("later"));

    EXPECT_FALSE(cache.LoadAhead(std::chrono::seconds(10), first));
    std::filesystem::remove(folder / "art/first.svg");
    // The two versions differ in size, so the size found below tells when the file was read: 100
    // by 100 would mean that the first call had gone past its point.
    std::filesystem::copy_file(folder / "art/framed.svg", folder / "art/later.svg",
                               std::filesystem::copy_options::overwrite_existing);
    EXPECT_FALSE(cache.LoadAhead(std::chrono::seconds(10), first)) << "nothing is left before the point";
    EXPECT_FALSE(cache.LoadAhead(std::chrono::seconds(10)));
    std::filesystem::remove(folder / "art/later.svg");

    ASSERT_NE(cache.Find(Sprite("first")), nullptr);
    EXPECT_EQ(cache.Find(Sprite("first"))->Size(), Vec2(100.f));
    ASSERT_NE(cache.Find(Sprite("later")), nullptr);
    EXPECT_EQ(cache.Find(Sprite("later"))->Size(), Vec2(150.f, 130.f));
}

TEST_F(DrawingTest, AMissingSpriteIsReportedOnceAndDrawsNothing) {
    const ExpectedErrors errors("nothing");
    root.Add<Image>(Sprite("nothing"));
    root.Add<Image>().SetSprite(Sprite("nothing"));
    // Counted before anything is drawn: giving an image the sprite is enough for the report, and
    // the second image adds none.
    EXPECT_EQ(errors.Count(), 1);
    EXPECT_EQ(At(500, 500), Black);
}

} // namespace
