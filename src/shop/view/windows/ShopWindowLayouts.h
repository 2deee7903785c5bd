/*
 * Declares one builder for each of the shop's windows, which creates it under the given parent and
 * returns it for its `Init` to be called. The window classes are only forward-declared, so a
 * caller that uses a window's members must include that window's header itself.
 */
#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

class ConfirmCloseStarterPackPopupWindow;
class NoAdsWindow;
class OffersScheduleWindow;
class SpecialOfferPopupWindow;
class SpecialOfferRewardPopupWindow;
class StarterPackPopupWindow;

SpecialOfferPopupWindow& BuildSpecialOfferWindow(Node& parent);
SpecialOfferPopupWindow& BuildPerDayOfferWindow(Node& parent);
StarterPackPopupWindow& BuildStarterPackWindow(Node& parent);
ConfirmCloseStarterPackPopupWindow& BuildConfirmCloseStarterPackWindow(Node& parent);

// All three are named "OfferRewardWindow".
SpecialOfferRewardPopupWindow& BuildSpecialOfferRewardWindow(Node& parent);
SpecialOfferRewardPopupWindow& BuildPerDayOfferRewardWindow(Node& parent);
SpecialOfferRewardPopupWindow& BuildStarterPackRewardWindow(Node& parent);

NoAdsWindow& BuildNoAdsWindow(Node& parent);
OffersScheduleWindow& BuildOffersScheduleWindow(Node& parent);

} // namespace Kestrun
