/*
 * Manages the memory behind a frame's triangles. The sizes of `vertices` and `indices` are the
 * room, while `vertexEnd` and `indexEnd` mark what is in use, so copying and clearing go by the
 * ends.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace Engine {

// Writing the memory once makes the system hand it over now rather than page by page in a frame that first needs it.
DrawList::DrawList() : vertices(BusyFrame), indices(BusyFrame * 3 / 2) {
    // The batches grow by `push_back`, so they must end up empty here; `clear` keeps the memory
    // for 1024 of them.
    batches.resize(BusyFrame / 16);
    batches.clear();
}

DrawList::DrawList(const DrawList& other)
    : batches(other.batches),
      vertices(other.vertices.begin(), other.vertices.begin() + static_cast<std::ptrdiff_t>(other.vertexEnd)),
      indices(other.indices.begin(), other.indices.begin() + static_cast<std::ptrdiff_t>(other.indexEnd)),
      vertexEnd(other.vertexEnd),
      indexEnd(other.indexEnd) {}

DrawList& DrawList::operator=(const DrawList& other) {
    if (this != &other) {
        batches = other.batches;
        vertices.assign(other.vertices.begin(), other.vertices.begin() + static_cast<std::ptrdiff_t>(other.vertexEnd));
        indices.assign(other.indices.begin(), other.indices.begin() + static_cast<std::ptrdiff_t>(other.indexEnd));
        vertexEnd = other.vertexEnd;
        indexEnd = other.indexEnd;
    }
    return *this;
}

void DrawList::Clear() {
    batches.clear();
    vertexEnd = 0;
    indexEnd = 0;
}

void DrawList::MakeRoom(std::size_t cornerCount, std::size_t placeCount) {
    // Both at least double, even if only one was short. Spans handed out earlier no longer hold
    // after this.
    vertices.resize(std::max(vertices.size() * 2, vertexEnd + cornerCount));
    indices.resize(std::max(indices.size() * 2, indexEnd + placeCount));
}

} // namespace Engine
