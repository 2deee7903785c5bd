#pragma once

#include "debug/gui/Gui.h"
#include "engine/render/DrawList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct ImDrawList;
struct ImGuiContext;

namespace Engine {
class Painter;
}

namespace Kestrun::Debugs {

/// One Dear ImGui context, joined to the engine: touches go in, and triangles come out. It reads and writes no
/// settings file.
class GuiContext {
public:
    struct Pointer {
        /// In world space. None while nothing touches the screen.
        std::optional<Vec2> position;
        bool down = false;
        float wheel = 0.f;
    };

    explicit GuiContext(GuiSkin skin);
    ~GuiContext();

    Gui::Outcome RunPass(const Pointer& pointer, const std::function<void(Gui&)>& draw);
    /// Draws what the last pass made, with a painter for world space.
    void Paint(const Painter& painter) const;

private:
    struct Mesh {
        Rect clip;
        std::vector<Vertex> corners;
        std::vector<std::uint16_t> triangles;
    };

    void LoadFont();
    void ApplyStyle() const;
    void AddMeshes(const ImDrawList& list);

    GuiSkin skin;
    std::unique_ptr<ImGuiContext, void (*)(ImGuiContext*)> context;
    std::unique_ptr<Texture> atlas;
    std::vector<Mesh> meshes;
};

} // namespace Kestrun::Debugs
