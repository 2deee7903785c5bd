/*
 * Asks the stage which graphics take a touch at a point, topmost first, and how many it would
 * draw, for scenes of overlapping boxes. Two more tests cover the size of a scaled canvas and the
 * end of a particle burst.
 */
#include "engine/render/Stage.h"

#include "engine/widgets/graphics/Canvas.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/CanvasScaler.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/ParticleEmitter.h"
#include "engine/widgets/graphics/RectMask.h"
#include "support/engine/AppTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr Vec2 Middle{540, 960};

class StageTest : public AppTest {
protected:
    // The image is fully clear, so it shows nothing but still takes touches.
    static Node& Box(Node& parent, std::string name, const Anchor& anchor = Anchor::Centre(200, 200)) {
        return parent.AddChild(std::move(name), anchor).Add<Image>(Color::Clear()).GetNode();
    }

    static std::vector<std::string> Hits(Vec2 point = Middle) {
        std::vector<std::string> names;
        for (const Graphic* graphic : Stage::HitsAt(point))
            names.push_back(graphic->GetNode().Name());
        return names;
    }
};

TEST_F(StageTest, SortingOrderComesBeforeModeDistanceAndNodeOrder) {
    Node& parent = Box(root, "parent");
    Box(parent, "lifted").Add<Canvas>(5, RenderMode::Camera);
    Box(parent, "child");
    Box(root, "sibling");
    auto& near = Box(root, "near").Add<Canvas>(0, RenderMode::Camera);
    Box(root, "far").Add<Canvas>(0, RenderMode::Camera);
    near.SetPlaneDistance(10);

    // A sorting order of 5 lifts the nested canvas over everything else. Far comes after near in
    // the tree, so only the plane distance can put it behind.
    EXPECT_THAT(Hits(), ElementsAre("lifted", "sibling", "child", "parent", "near", "far"));
}

TEST_F(StageTest, TouchesPassThroughWhatIsOffFlatOrTurnedAway) {
    Box(root, "inactive").SetActive(false);
    Box(root, "disabled").Get<Image>()->SetEnabled(false);
    Box(root, "decoration").Get<Image>()->SetHitTarget(false);
    Box(root, "flat").SetScale(0.f);
    Node& group = root.AddChild("group");
    group.Add<CanvasGroup>().SetBlocksHits(false);
    Box(group, "grouped").Add<Canvas>(1);
    Box(root, "diamond").SetRotation(45);

    // Turned by 45 degrees, a box with sides of 200 reaches 141 units sideways but loses its old
    // corners. The second point would lie within the other full-sized boxes, so it proves that
    // they let touches through.
    EXPECT_THAT(Hits(Middle + Vec2(130, 0)), ElementsAre("diamond"));
    EXPECT_THAT(Hits(Middle + Vec2(90, 90)), IsEmpty());
}

TEST_F(StageTest, MasksClipHitsAndCullUnlessACanvasLeavesThem) {
    Node& mask = root.AddChild("mask", Anchor::Centre(100, 100));
    mask.Add<RectMask>();
    Box(mask, "clipped");
    Box(mask, "outside", Anchor::Centre(50, 50).At(0, 300));
    // Spans 55 to 105 units from the centre, wholly outside the mask, which ends at 50.
    Box(mask, "dropdown", Anchor::Centre(50, 50).At(80, 0)).Add<Canvas>(1);

    EXPECT_THAT(Hits(), ElementsAre("clipped"));
    EXPECT_THAT(Hits(Middle + Vec2(80, 0)), ElementsAre("dropdown"));
    // The box 300 units up is culled, which leaves two.
    EXPECT_EQ(Stage::Survey().size(), 2U);
}

TEST_F(StageTest, AScaledCanvasGoesOnCoveringTheScreen) {
    auto& scaler = root.Add<CanvasScaler>();
    scaler.SetMatchWidthOrHeight(1);
    // Matching the height gives a scale of 2400 / 1920 = 1.25, hence a width of 1080 / 1.25 = 864.
    Screen::SetHeight(2400);
    EXPECT_EQ(root.Size(), Vec2(864, 1920));
    EXPECT_EQ(root.WorldRect(), (Rect{{0, 0}, {1080, 2400}}));

    scaler.SetMatchMode(ScreenMatchMode::Expand);
    EXPECT_EQ(root.Size(), Vec2(1080, 2400));
}

TEST_F(StageTest, ABurstRemovesItselfOnGameTime) {
    const Ref<ParticleEmitter> burst = root.AddChild("burst").Add<ParticleEmitter>(ParticleStyle{});
    app.RunFor(0.3);
    EXPECT_EQ(burst->ParticleCount(), 16);
    app.RunFor(0.6);
    // The Ref turns false once the emitter is gone, here within 0.9 seconds of game time.
    EXPECT_FALSE(burst);
}

} // namespace
