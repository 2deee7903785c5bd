/*
 * Converts vectors and colours between the engine's types and Dear ImGui's, member by member,
 * without flipping an axis or scaling.
 */
#pragma once

#include "engine/base/Math.h"

#include <imgui.h>

namespace Kestrun::Debugs {

inline ImVec2 ToImGui(Engine::Vec2 vector) {
    return {vector.x, vector.y};
}

inline ImVec4 ToImGui(const Engine::Color& color) {
    return {color.r, color.g, color.b, color.a};
}

inline Engine::Vec2 FromImGui(ImVec2 vector) {
    return {vector.x, vector.y};
}

} // namespace Kestrun::Debugs
