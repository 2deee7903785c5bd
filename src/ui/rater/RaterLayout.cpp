/*
 * Builds the rating window as one column: an arc of stars, a row of reward boxes and two steps,
 * one asking for the rating and one offering the claim. The nodes are handed to RaterWindow
 * through its public fields, and the button callbacks lead back into it. Both steps are built at
 * once; RaterWindow::Init later shows the first and hides the second.
 */
#include "ui/rater/RaterLayout.h"

#include "ui/kit/Kit.h"
#include "ui/rater/RaterWindow.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {
namespace {

using Kit::Fill;
using Kit::Fit;
using Kit::Size;

constexpr int RewardBoxCount = 3;

void BuildStars(Node& body) {
    Node& stars = Kit::Box(body, "Stars", Size(Fill, 220));
    Kit::Glow(stars, "Halo", Theme::Gold.WithAlpha(0.4f), Anchor::Centre(900, 380));
    // Works from the outer stars to the middle one. For place 2 the size is 190 - 52 = 138, the
    // offset is 320 and 16 - 52 = -36, and the rotation is -20; for place 0 they are 190, 0 and
    // 16, and 0.
    for (const float place : {-2.f, 2.f, -1.f, 1.f, 0.f}) {
        const float size = 190 - 26 * std::abs(place);
        const Anchor arc = Anchor::Centre(size, size).At(place * 160, 16 - 13 * place * place);
        Kit::Icon(stars, "Star", Sprite("icons/star"), arc).GetNode().SetRotation(place * -10);
    }
}

RaterRewardBox& BuildRewardBox(Node& row) {
    const auto tile = Kit::Tile(row, "RewardBox", Sprite("icons/gift"), Theme::Tone::Purple, Size(250, 270));
    auto& box = tile.node.Add<RaterRewardBox>();
    box.rewardImage = tile.icon;
    box.amountText = tile.label;
    return box;
}

Node& BuildStep(Node& body, std::string name, std::string_view storyId, std::string_view buttonId,
                Kit::OnClick onClick) {
    Node& step = Kit::Box(body, name + "Step", Size(Fill, Fit));
    Kit::AsColumn(step, Theme::Inset);
    Kit::Label(step, "Story", storyId, Theme::Body, Size(Fill, 110));
    Kit::PrimaryButton(step, std::move(name), buttonId, std::move(onClick), Size(480, Theme::ButtonHeight));
    return step;
}

} // namespace

RaterWindow& BuildRaterWindow(Node& parent) {
    auto& window = BuildWindow<RaterWindow>(parent, "RaterWindow", {.mode = WindowMode::Single});
    const auto frame = BuildWindowFrame(window);
    window.headerText = frame.title;
    Kit::AsColumn(frame.body);
    BuildStars(frame.body);

    Node& rewards = Kit::Well(frame.body, "Rewards", Size(Fill, Fit));
    Kit::AsRow(rewards, Theme::Gap, Theme::Gap);
    // InitializeRewards fills the boxes by index, so their order here is the order of the prizes.
    for (int i = 0; i < RewardBoxCount; ++i)
        window.rewardBoxes.emplace_back(BuildRewardBox(rewards));

    window.contentRateObject =
        BuildStep(frame.body, "Rate", "rater_request", "rater_rate", [&window] { window.BttnRateClick(); });
    window.contentClaimObject =
        BuildStep(frame.body, "Claim", "rater_thanks", "rater_claim", [&window] { window.BttnClaimClick(); });
    return window;
}

} // namespace Kestrun
