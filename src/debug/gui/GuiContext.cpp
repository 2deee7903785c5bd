/*
 * Runs Dear ImGui passes and keeps their triangles for the engine to paint. The constructor makes
 * the context, then the font atlas, then the style. `RunPass` feeds in the pointer, lets the
 * caller draw, and copies the library's draw lists into `meshes`, flipped into world space.
 * `Paint` uses just those meshes and the atlas, so it can run repeatedly between passes.
 */
#include "debug/gui/GuiContext.h"

#include "debug/gui/ImGuiTypes.h"
#include "engine/render/Painter.h"
#include "engine/render/Texture.h"
#include "engine/scene/Screen.h"

#include <bit>
#include <cfloat>
#include <cstring>
#include <span>

namespace Kestrun::Debugs {
namespace {

/// The library insists that time passes.
constexpr float ShortestFrame = 0.001f;

void Feed(ImGuiIO& io, const GuiContext::Pointer& pointer) {
    io.DisplaySize = ToImGui(Screen::Size());
    io.DeltaTime = std::max(static_cast<float>(Time::UnscaledDeltaTime()), ShortestFrame);
    // The library reads a position of -FLT_MAX as no mouse at all, so nothing is hovered. It is
    // passed without a flip.
    io.MousePos = ToImGui(pointer.position ? Gui::Flip(*pointer.position) : Vec2(-FLT_MAX));
    io.MouseDown[ImGuiMouseButton_Left] = pointer.down;
    io.MouseWheel = pointer.wheel;
}

Vertex ToVertex(const ImDrawVert& vertex) {
    // `bit_cast` compiles only while `Pixel` is as large as the library's packed colour. The bits
    // go through unchanged, so both must order their channels alike.
    return {Gui::Flip(FromImGui(vertex.pos)), std::bit_cast<Pixel>(vertex.col), FromImGui(vertex.uv)};
}

} // namespace

GuiContext::GuiContext(GuiSkin skin) : skin(std::move(skin)), context(ImGui::CreateContext(), ImGui::DestroyContext) {
    ImGui::SetCurrentContext(context.get());
    ImGui::GetIO().IniFilename = nullptr;
    ImGui::GetIO().LogFilename = nullptr;
    LoadFont();
    ApplyStyle();
}

// Defined here, where `Texture` is included, because `unique_ptr` needs the complete type to
// delete it.
GuiContext::~GuiContext() = default;

Gui::Outcome GuiContext::RunPass(const Pointer& pointer, const std::function<void(Gui&)>& draw) {
    // The library works on one global current context, which another `GuiContext` may have
    // switched since the last pass.
    ImGui::SetCurrentContext(context.get());
    Feed(ImGui::GetIO(), pointer);
    ImGui::NewFrame();
    Gui::Outcome outcome;
    Gui gui(skin, outcome);
    draw(gui);
    ImGui::Render();

    meshes.clear();
    // The library owns this data and reuses it from the next `NewFrame` on, hence the copy into
    // `meshes`.
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* list : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount)))
        AddMeshes(*list);
    return outcome;
}

void GuiContext::Paint(const Painter& painter) const {
    for (const Mesh& mesh : meshes)
        painter.WithClip(mesh.clip).Triangles(mesh.corners, mesh.triangles, atlas.get());
}

void GuiContext::LoadFont() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    if (!skin.fontFile.empty()) {
        const auto file = Application::Current().ResourceFolder() / "fonts" / skin.fontFile;
        fonts.AddFontFromFileTTF(file.string().c_str(), skin.fontSize);
    }

    unsigned char* pixels = nullptr;
    Pixels size(0);
    fonts.GetTexDataAsRGBA32(&pixels, &size.x, &size.y);
    Bitmap bitmap(size);
    // The pixels remain the atlas's own memory, so they are copied. The bitmap must match their
    // layout: four bytes a pixel and no padding between rows.
    std::memcpy(bitmap.Row(0), pixels, bitmap.Bytes());
    atlas = std::make_unique<Texture>(std::move(bitmap));
}

void GuiContext::ApplyStyle() const {
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = style.FramePadding = {0.f, 0.f};
    style.WindowBorderSize = 0.f;
    style.ItemSpacing = {skin.gap, skin.gap};
    style.WindowRounding = style.ChildRounding = style.FrameRounding = style.ScrollbarRounding = skin.rounding;
    style.ScrollbarSize = skin.scrollbarWidth;
    style.GrabMinSize = skin.rowHeight;
    style.Colors[ImGuiCol_WindowBg] = ToImGui(skin.background);
    style.Colors[ImGuiCol_ScrollbarBg] = ToImGui(skin.box);
    style.Colors[ImGuiCol_ScrollbarGrab] = style.Colors[ImGuiCol_ScrollbarGrabHovered] = ToImGui(skin.button);
    style.Colors[ImGuiCol_ScrollbarGrabActive] = ToImGui(skin.pressed);
}

void GuiContext::AddMeshes(const ImDrawList& list) {
    for (const ImDrawCmd& command : list.CmdBuffer) {
        const std::span indices(list.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
        // `minmax` below needs at least one index.
        if (indices.empty())
            continue;
        const ImVec4 clip = command.ClipRect;
        Mesh& mesh = meshes.emplace_back();
        // The library gives left, top, right and bottom with y down. After the flip the bottom,
        // `w`, belongs to the lower corner and the top, `y`, to the upper one.
        mesh.clip = {Gui::Flip({clip.x, clip.w}), Gui::Flip({clip.z, clip.y})};

        // A list's commands share its vertices; each mesh takes only the run that it uses.
        const auto [first, last] = std::ranges::minmax(indices);
        // An `int` counter cannot wrap round at the largest 16-bit index, as one of the index's
        // own type could.
        for (int index = first; index <= last; ++index)
            mesh.corners.push_back(ToVertex(list.VtxBuffer[index]));
        // Indices now count from the mesh's first corner: 40, 41, 42 with `first` at 40 become 0,
        // 1, 2.
        for (const ImDrawIdx index : indices)
            mesh.triangles.push_back(static_cast<std::uint16_t>(index - first));
    }
}

} // namespace Kestrun::Debugs
