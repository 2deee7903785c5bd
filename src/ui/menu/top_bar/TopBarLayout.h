#pragma once

#include "ui/kit/Arrangement.h"

namespace Kestrun {

class MenuTopPanel;
class NoAdsView;

MenuTopPanel& BuildMenuTopBar(Node& parent);
/// The strip of the shop page to which the bar's no-ads button leads. By default as wide as its parent and 220 high.
NoAdsView& BuildNoAdsOffer(Node& parent, const Kit::Place& place = {});

} // namespace Kestrun
