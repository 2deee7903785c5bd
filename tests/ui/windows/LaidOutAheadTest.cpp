#include "ui/windows/LaidOutAhead.h"

#include "engine/widgets/graphics/Text.h"
#include "support/engine/AppTest.h"

namespace Kestrun {
namespace {

struct DrawnCase {
    bool active;
    float alpha;
    bool typesetAhead;
};

class LaidOutAheadTest : public AppTest, public testing::WithParamInterface<DrawnCase> {};

// The frames that draw a text ready it themselves; one that is hidden, or shows wholly transparent until it fades in,
// as the bottom bar's names do, is typeset ahead.
TEST_P(LaidOutAheadTest, TypesetsAheadTheTextsThatAreNotDrawn) {
    const auto [active, alpha, typesetAhead] = GetParam();
    Text& text = root.AddChild("Name").Add<Text>("Shop");
    text.SetAlpha(alpha);
    text.GetNode().SetActive(active);

    LaidOutAhead readied({Ref<Text>(text)}, {}, {});
    EXPECT_EQ(readied.Next(), typesetAhead ? LaidOutAhead::Stage::Typesetting : LaidOutAhead::Stage::Done);
}

INSTANTIATE_TEST_SUITE_P(Texts, LaidOutAheadTest,
                         testing::Values(DrawnCase{false, 1.f, true}, DrawnCase{true, 0.f, true},
                                         DrawnCase{true, 0.5f, false}, DrawnCase{true, 1.f, false}));

} // namespace
} // namespace Kestrun
