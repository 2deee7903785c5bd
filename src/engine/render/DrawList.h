#pragma once

#include "engine/base/Math.h"
#include "engine/render/Bitmap.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

class Texture;

struct Vertex {
    Vec2 position;
    Pixel color;
    /// From (0, 0) at the texture's top left to (1, 1) at its bottom right.
    Vec2 uv;

    bool operator==(const Vertex&) const = default;
};

enum class Blend { Normal, Additive };

/// Everything about triangles but their corners. Neighbours that agree on it are drawn in one go.
struct Material {
    /// None draws the vertex colours alone.
    Texture* texture = nullptr;
    Blend blend = Blend::Normal;
    Rect clip;

    bool operator==(const Material&) const = default;
};

/// One frame's triangles in world space, back to front. It keeps its memory from frame to frame.
class DrawList {
public:
    /// So many corners a busy page or window draws in a frame, with room to spare.
    static constexpr std::size_t BusyFrame = 16384;

    /// With room for a busy frame, its memory already handed over by the system, so that the first frame that shows a
    /// busy page need not grow the list.
    DrawList();

    struct Batch {
        Material material;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;

        bool operator==(const Batch&) const = default;
    };

    void Clear();
    /// The corners go round the quad.
    void AddQuad(const Material& material, const std::array<Vertex, 4>& corners);
    /// Every three entries of `triangles` are places in `corners`. Returns the list's own copy of the corners.
    std::span<Vertex> AddTriangles(const Material& material, std::span<const Vertex> corners,
                                   std::span<const std::uint16_t> triangles);

    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices(const Batch& batch) const {
        return std::span(vertices).subspan(batch.firstVertex, batch.vertexCount);
    }
    /// Places in `Vertices(batch)`.
    std::span<const int> Indices(const Batch& batch) const {
        return std::span(indices).subspan(batch.firstIndex, batch.indexCount);
    }

private:
    std::vector<Batch> batches;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

} // namespace Engine
