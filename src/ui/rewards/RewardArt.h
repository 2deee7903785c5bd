#pragma once

#include "content/enums/CharacterEnums.h"
#include "utility/Prelude.h"

/// Pictures that many tiles look up. A missing row is logged, and gives the fallback picture.
namespace Kestrun::RewardArt {

Sprite HeroPortrait(HeroID heroID);
Sprite CopiesIcon(int duplicateTier);
Sprite BigCopiesIcon(int duplicateTier);

} // namespace Kestrun::RewardArt
