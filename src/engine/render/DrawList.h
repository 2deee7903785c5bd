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
    /// A copy holds what is in the list, not the room that it keeps.
    DrawList(const DrawList& other);
    DrawList& operator=(const DrawList& other);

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
    [[gnu::always_inline]] void AddQuad(const Material& material, const std::array<Vertex, 4>& corners) {
        static constexpr std::array<std::uint16_t, 6> TwoTriangles{0, 1, 2, 0, 2, 3};
        Add(material, std::span(corners), std::span(TwoTriangles));
    }
    /// Room for so many quads, at least one, in one material: the caller writes four corners that go round each, with
    /// texture coordinates within the texture.
    [[gnu::always_inline]] std::span<Vertex> AddQuads(const Material& material, std::size_t count) {
        static constexpr std::array<int, 6> TwoTriangles{0, 1, 2, 0, 2, 3};
        Batch& batch = RoomFor(material, count * 4, count * 6);
        int* places = indices.data() + indexEnd;
        for (std::size_t quad = 0; quad < count; ++quad, places += TwoTriangles.size()) {
            const auto first = static_cast<int>(batch.vertexCount + quad * 4);
            for (std::size_t index = 0; index < TwoTriangles.size(); ++index)
                places[index] = first + TwoTriangles[index];
        }
        return Added(batch, count * 4, count * 6);
    }
    /// Every three entries of `triangles` are places in `corners`. Returns the list's own copy of the corners.
    std::span<Vertex> AddTriangles(const Material& material, std::span<const Vertex> corners,
                                   std::span<const std::uint16_t> triangles) {
        return Add(material, corners, triangles);
    }

    std::span<const Batch> Batches() const { return batches; }
    std::span<const Vertex> Vertices(const Batch& batch) const {
        return std::span(vertices).subspan(batch.firstVertex, batch.vertexCount);
    }
    /// Places in `Vertices(batch)`.
    std::span<const int> Indices(const Batch& batch) const {
        return std::span(indices).subspan(batch.firstIndex, batch.indexCount);
    }

private:
    // A shape is written straight into room that the list keeps: with a `push_back` for each corner and place, every
    // byte of colour stored would make the list load its ends and check its room again. Inlined, as a page draws
    // thousands of quads.
    template <std::size_t CornerCount, std::size_t PlaceCount>
    [[gnu::always_inline]] std::span<Vertex> Add(const Material& material, std::span<const Vertex, CornerCount> corners,
                                                 std::span<const std::uint16_t, PlaceCount> triangles) {
        Batch& batch = RoomFor(material, corners.size(), triangles.size());
        const auto first = static_cast<int>(batch.vertexCount);
        int* const places = indices.data() + indexEnd;
        for (std::size_t index = 0; index < triangles.size(); ++index)
            places[index] = first + triangles[index];
        Vertex* const added = vertices.data() + vertexEnd;
        for (std::size_t index = 0; index < corners.size(); ++index) {
            added[index] = corners[index];
            // A window refuses a whole batch if rounding has put one corner a hair outside its texture.
            added[index].uv = glm::clamp(added[index].uv, 0.f, 1.f);
        }

        return Added(batch, corners.size(), triangles.size());
    }

    /// The batch that the next corners and places join, with room for them after `vertexEnd` and `indexEnd`.
    [[gnu::always_inline]] Batch& RoomFor(const Material& material, std::size_t cornerCount, std::size_t placeCount) {
        if (vertexEnd + cornerCount > vertices.size() || indexEnd + placeCount > indices.size())
            MakeRoom(cornerCount, placeCount);
        if (batches.empty() || batches.back().material != material)
            batches.push_back({.material = material, .firstVertex = vertexEnd, .firstIndex = indexEnd});
        return batches.back();
    }
    /// Counts what was written into the room; returns the corners.
    [[gnu::always_inline]] std::span<Vertex> Added(Batch& batch, std::size_t cornerCount, std::size_t placeCount) {
        Vertex* const added = vertices.data() + vertexEnd;
        vertexEnd += cornerCount;
        indexEnd += placeCount;
        batch.vertexCount += cornerCount;
        batch.indexCount += placeCount;
        return {added, cornerCount};
    }

    void MakeRoom(std::size_t cornerCount, std::size_t placeCount);

    std::vector<Batch> batches;
    /// The room; what is in the list ends at `vertexEnd` and at `indexEnd`.
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::size_t vertexEnd = 0;
    std::size_t indexEnd = 0;
};

} // namespace Engine
