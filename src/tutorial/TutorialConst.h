#pragma once

/// The content that the tutorials name. All their levels are in the first world.
namespace Kestrun::TutorialConst {

inline constexpr int FirstWorldID = 0;

/// The first hero's own die.
inline constexpr int PurpleDieID = 1;
/// The second die of the battles that come before the equipment screen.
inline constexpr int YellowDieID = 103;
/// The two dice that the player picks in the equipment tutorial.
inline constexpr int BitingShieldID = 102;
inline constexpr int BlueDieID = 301;

} // namespace Kestrun::TutorialConst
