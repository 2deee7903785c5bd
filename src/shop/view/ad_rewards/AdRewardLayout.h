#pragma once

#include "utility/Prelude.h"

namespace Kestrun::UI::MainMenu::AdRewards {

class AdRewardPanel;

/// A section of the shop page, named "AdRewards".
AdRewardPanel& BuildAdRewardPanel(Node& page);

} // namespace Kestrun::UI::MainMenu::AdRewards
