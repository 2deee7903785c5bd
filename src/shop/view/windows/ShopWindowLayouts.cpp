/*
 * Builds the shop's windows and wires their buttons to the windows' methods. The special, daily
 * and starter pack offers share two templates, one for the popup and one for the reward, and each
 * passes in its own card builder; the finished card is stored in the window's `display`. The
 * remaining windows use the standard frame with a column in its body. What depends on an offer or
 * on the day is left blank here and filled in by the window's `Init`.
 */
#include "shop/view/windows/ShopWindowLayouts.h"

#include "localization/LocalizationManager.h"
#include "shop/view/offer_cards/SpecialOfferDisplays.h"
#include "shop/view/offer_variants/OfferVariantLayout.h"
#include "shop/view/offer_variants/WeaponTypeVariants.h"
#include "shop/view/windows/NoAdsWindow.h"
#include "shop/view/windows/OffersScheduleWindow.h"
#include "shop/view/windows/SpecialOfferRewardPopupWindow.h"
#include "shop/view/windows/StarterPackPopupWindow.h"
#include "ui/kit/Kit.h"
#include "ui/rewards/RewardLayouts.h"
#include "ui/rewards/RewardView.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/widgets/effects/PopIn.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {

using namespace UI::MainMenu::SpecialOffers;

namespace {

/// The card is the window's frame: it stands in a halo, under a ribbon.
template <class CardBuilder>
BaseSpecialOfferDisplay& BuildShowpiece(Window& window, CardBuilder buildCard, CardUse use, std::string_view titleId,
                                        Theme::Tone tone) {
    Node& frame = Kit::Box(window.GetNode(), "Frame", Anchor::Centre(OfferCardSize.x, OfferCardSize.y));
    // It sits on the frame rather than on the card, so it covers the rays and the ribbon as well.
    frame.Add<PopIn>();
    // Child order is drawing order: the rays go in before the card to lie behind it, and the
    // ribbon after it to lie on top.
    BuildRays(frame, 1700);
    BaseSpecialOfferDisplay& card = buildCard(frame, use);
    Kit::Ribbon(frame, "Title", titleId, tone, Anchor::Top(700, 130).At(0, 116));
    return card;
}

// Single, since the die window, which has a lower priority, opens over it.
template <class T, class CardBuilder>
T& BuildOfferPopup(Node& parent, std::string name, CardBuilder buildCard, std::string_view titleId) {
    T& window = BuildWindow<T>(parent, std::move(name), {.mode = WindowMode::Single});
    window.display = BuildShowpiece(window, buildCard, CardUse::Popup, titleId, Theme::Tone::Purple);
    // The button hangs on the card, so it keeps its place at the card's corner. It captures the
    // window by reference, which holds as long as the button stays among the window's descendants.
    Kit::CloseButton(
        window.display->GetNode(), [&window] { window.CloseWindow(); }, Anchor::TopRight(100, 100).At(24, 76));
    return window;
}

template <class CardBuilder>
SpecialOfferRewardPopupWindow& BuildRewardPopup(Node& parent, CardBuilder buildCard) {
    auto& window = BuildWindow<SpecialOfferRewardPopupWindow>(parent, "OfferRewardWindow");
    window.display = BuildShowpiece(window, buildCard, CardUse::Reward, "offer_reward_title", Theme::Tone::Green);
    // Takes the place of the popup's close button. It calls `CloseWindow` and nothing else, so
    // collecting and closing are one and the same step.
    Kit::PrimaryButton(
        window.display->GetNode(), "Collect", "chest_collect", [&window] { window.CloseWindow(); },
        Anchor::Bottom(400, 116).At(0, 38));
    return window;
}

// Makes the two nodes of one die type, one in each grid, so both layout groups must already be set
// on the window.
OffersScheduleWindow::OfferSchedule BuildScheduleEntry(const OffersScheduleWindow& window, DieType type) {
    // The enum's number is the index into the sigils, and `at` throws for a type beyond the table.
    const Sprite sigil(DieTypeSigils.at(static_cast<std::size_t>(type)));
    Node& row = Kit::Well(window.offerScheduleLayoutGroup->GetNode(), "Day");
    Widgets::AsTile(row);
    // The label stays empty until `Init` writes the day. The row's columns do not overlap: the
    // name spans 36 to 366, the sigil 390 to 478, and the goods start at 500.
    Text& day = Kit::Label(row, "Name", Theme::Subtitle.Left(), Anchor::LeftBand(330).At(36, 0));
    Kit::Icon(row, "Sigil", sigil, Anchor::Left(88, 88).At(390, 0));
    Kit::Label(row, "Goods", Theme::Strong.Left(), Anchor::Stretch().Inset(500, 0, 20, 0))
        .SetText(Translate("offers_schedule_dice", SpecialOfferVariantWeaponType::GetTypeName(type)));

    Node& sunday = Kit::Well(window.sundayCategoryLayoutGroup->GetNode(), "SundayGoods");
    Widgets::AsTile(sunday);
    Kit::Icon(sunday, "Sigil", sigil, Anchor::Stretch(18));
    return {.parent = row, .dayLabel = day, .categoryInSunday = sunday};
}

} // namespace

SpecialOfferPopupWindow& BuildSpecialOfferWindow(Node& parent) {
    return BuildOfferPopup<SpecialOfferPopupWindow>(parent, "OfferWindow", BuildOfferCard, "store_special_offer");
}

// Shares its window class and title with the special offer; only the card and the node's name
// differ.
SpecialOfferPopupWindow& BuildPerDayOfferWindow(Node& parent) {
    return BuildOfferPopup<SpecialOfferPopupWindow>(parent, "DailyOfferWindow", BuildPerDayOfferCard,
                                                    "store_special_offer");
}

StarterPackPopupWindow& BuildStarterPackWindow(Node& parent) {
    return BuildOfferPopup<StarterPackPopupWindow>(parent, "StarterPackWindow", BuildStarterPackCard,
                                                   "store_starter_pack");
}

ConfirmCloseStarterPackPopupWindow& BuildConfirmCloseStarterPackWindow(Node& parent) {
    auto& window = BuildWindow<ConfirmCloseStarterPackPopupWindow>(parent, "GiveUpStarterPackWindow");
    const auto frame = BuildWindowFrame(window, "starter_pack_last_chance");
    Kit::AsColumn(frame.body, Theme::Inset);
    Kit::Icon(frame.body, "Picture", Sprite("icons/gift"), Kit::Size(180, 180));
    Kit::Label(frame.body, "Question", "starter_pack_give_up_question");
    Node& buttons = Kit::Row(frame.body);
    Kit::DangerButton(buttons, "Confirm", "starter_pack_give_up", [&window] { window.BttnConfirmClick(); });
    Kit::PrimaryButton(buttons, "Cancel", "starter_pack_keep", [&window] { window.BttnCancelClick(); });
    return window;
}

SpecialOfferRewardPopupWindow& BuildSpecialOfferRewardWindow(Node& parent) {
    return BuildRewardPopup(parent, BuildOfferCard);
}

SpecialOfferRewardPopupWindow& BuildPerDayOfferRewardWindow(Node& parent) {
    return BuildRewardPopup(parent, BuildPerDayOfferCard);
}

SpecialOfferRewardPopupWindow& BuildStarterPackRewardWindow(Node& parent) {
    return BuildRewardPopup(parent, BuildStarterPackCard);
}

NoAdsWindow& BuildNoAdsWindow(Node& parent) {
    auto& window = BuildWindow<NoAdsWindow>(parent, "NoAdsWindow");
    const auto frame = BuildWindowFrame(window, "offer_no_ads_0_title");
    Kit::AsColumn(frame.body);

    Node& emblem = Kit::Box(frame.body, "Emblem", Kit::Size(380, 380));
    BuildRays(emblem, 480);
    Kit::Icon(emblem, "Picture", Sprite("icons/no_ads"), Anchor::Stretch(40));
    // Has no text id, because the wording depends on the variant that `NoAdsWindow::Init` picks.
    window.description = Kit::Label(frame.body, "Description", Theme::Strong.Sized(54).Wrapped());

    Node& bundle = Kit::Row(frame.body);
    // `ShowBundle` addresses these by index, as hard currency, keys and soft currency from left to
    // right, and hides all three when the removal of ads is sold alone.
    for (auto& view : window.rewardViews)
        view = BuildRewardView(bundle, "Reward", Kit::Size(210, 210));
    // Only the label is kept: `Init` writes the price into it, and `ActionTryBuy` reads its
    // position for the click.
    window.labelPrice =
        Kit::PriceButton(frame.body, "Buy", [&window] { window.ActionTryBuy(); }, Kit::Size(460, 136)).label;
    return window;
}

// The window manager does not know of it, so it dims and blocks by itself.
OffersScheduleWindow& BuildOffersScheduleWindow(Node& parent) {
    auto& window = BuildWindow<OffersScheduleWindow>(parent, "OffersScheduleWindow");
    // Added before the frame, so that it dims what is underneath the window and not the window
    // itself.
    Kit::Dimmer(window.GetNode());

    const auto frame = BuildWindowFrame(window, "offers_schedule_title");
    Kit::AsColumn(frame.body);
    Kit::Label(frame.body, "Story", "offers_schedule_story", Theme::Caption);
    window.offerScheduleLayoutGroup =
        Widgets::BuildTileGrid(frame.body, "Weekdays", 1, {864.f, 116.f}, Theme::SmallGap);
    Kit::SectionHeading(frame.body, "SundayHeading", "offers_schedule_sunday");
    // One column for each die type, so the Sunday grid holds them all in a single row, whereas the
    // weekdays stand in one column.
    const int types = static_cast<int>(DieTypeSigils.size());
    window.sundayCategoryLayoutGroup = Widgets::BuildTileGrid(frame.body, "Sunday", types, Vec2(1.f), Theme::SmallGap);
    for (int number = 0; number < types; ++number) {
        // Counts through the sigils and takes each number as a die type. The table must therefore
        // keep the enum's order, starting from the type numbered 0; a type without a sigil gets no
        // entry, and `Init` skips its days.
        const auto type = static_cast<DieType>(number);
        window.offerSchedules[type] = BuildScheduleEntry(window, type);
    }
    return window;
}

} // namespace Kestrun
