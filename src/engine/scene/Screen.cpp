/*
 * Takes the screen's size from the root node of the current world, so `SafeArea` follows a new
 * height by itself; only the unsafe insets are kept here.
 */
#include "engine/scene/Screen.h"

#include "engine/app/AppWide.h"
#include "engine/scene/World.h"

namespace Engine::Screen {
namespace {

struct Insets {
    float top = 0.f;
    float bottom = 0.f;
};

AppWide<Insets> insets;

} // namespace

Vec2 Size() {
    return World::Current().Root().Size();
}

void SetHeight(float height) {
    World::Current().Root().SetHeight(height);
}

Rect SafeArea() {
    return {{0.f, insets->bottom}, Size() - Vec2(0.f, insets->top)};
}

void SetUnsafeInsets(float top, float bottom) {
    *insets = {top, bottom};
}

} // namespace Engine::Screen
