#pragma once

#include "engine/base/Math.h"

/// World space: always 1080 units wide and as high as the display's shape asks, the origin at the bottom left.
namespace Engine::Screen {

inline constexpr float Width = 1080.f;
inline constexpr float ReferenceHeight = 1920.f;

Vec2 Size();
/// For the display. Everything that is anchored follows.
void SetHeight(float height);

/// The part of the screen that no notch or system bar covers.
Rect SafeArea();
void SetUnsafeInsets(float top, float bottom);

} // namespace Engine::Screen
