#include "engine/render/DrawList.h"

namespace Engine {

// Writing the memory once makes the system hand it over now rather than page by page in a frame that first needs it.
DrawList::DrawList() {
    batches.resize(BusyFrame / 16);
    vertices.resize(BusyFrame);
    indices.resize(BusyFrame * 3 / 2);
    Clear();
}

void DrawList::Clear() {
    batches.clear();
    vertices.clear();
    indices.clear();
}

void DrawList::AddQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    static constexpr std::array<std::uint16_t, 6> TwoTriangles{0, 1, 2, 0, 2, 3};
    AddTriangles(material, corners, TwoTriangles);
}

std::span<Vertex> DrawList::AddTriangles(const Material& material, std::span<const Vertex> corners,
                                         std::span<const std::uint16_t> triangles) {
    if (batches.empty() || batches.back().material != material)
        batches.push_back({.material = material, .firstVertex = vertices.size(), .firstIndex = indices.size()});
    Batch& batch = batches.back();
    for (const std::uint16_t corner : triangles)
        indices.push_back(static_cast<int>(batch.vertexCount) + corner);
    for (Vertex corner : corners) {
        // A window refuses a whole batch if rounding has put one corner a hair outside its texture.
        corner.uv = glm::clamp(corner.uv, 0.f, 1.f);
        vertices.push_back(corner);
    }
    batch.vertexCount += corners.size();
    batch.indexCount += triangles.size();
    return std::span(vertices).last(corners.size());
}

} // namespace Engine
