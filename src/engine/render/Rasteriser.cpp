/*
 * Draws a list's triangles into a bitmap on the CPU. For each batch, `Rasterise` takes the clip
 * box and the texels once, turns every three indices into corners in fixed-point pixels, and
 * passes them to `FillTriangle`. That tests the centre of each pixel in the triangle's bounding
 * box against the three edges, blends colour and texture coordinates by the same areas, and hands
 * the result to `Paint`. Batches and triangles are painted in list order, so later ones cover or
 * add to earlier ones.
 */
#include "engine/render/Rasteriser.h"

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewport.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace Engine {

namespace {

/// Red, green, blue and alpha from 0 to 255.
using Channels = glm::vec4;
/// A position in fractions of a pixel. Whole numbers make neighbouring triangles agree on their shared edge.
using Fixed = glm::vec<2, std::int64_t>;

constexpr std::int64_t SubPixels = 256;
// Keeps the products in `Area` within 64 bits: at 256 steps a pixel, two corners are at most 512
// million steps apart, and the square of that is about 2.6e17.
constexpr float FarthestPixel = 1e6f;

struct Corner {
    Fixed position;
    Channels color;
    Vec2 uv;
};

Channels ToChannels(Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

/// Twice the signed area of the triangle.
std::int64_t Area(Fixed a, Fixed b, Fixed c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The least area towards a pixel at which the edge has it inside: top and left edges own the pixels on them.
std::int64_t Threshold(Fixed from, Fixed to) {
    // This relies on a positive `Area` with y running down, where a left edge runs up and a top
    // edge runs right. Areas are whole numbers, so 1 means strictly inside.
    return to.y < from.y || (to.y == from.y && to.x > from.x) ? 0 : 1;
}

Channels Sample(const Texture::Texels& texels, Vec2 uv) {
    const Pixels last = texels.Size() - 1;
    // Texel centres lie at halves, hence the 0.5: across 4 texels, 0.5 becomes 1.5, an even mix of
    // texels 1 and 2. The clamp repeats the border texels instead of wrapping round.
    const Vec2 texel = glm::clamp(uv * Vec2(texels.Size()) - 0.5f, Vec2(0.f), Vec2(last));
    const Pixels low(texel);
    const Pixels high = glm::min(low + 1, last);
    const Vec2 weight = texel - Vec2(low);
    const auto along = [&](int y) {
        return glm::mix(ToChannels(texels.At({low.x, y})), ToChannels(texels.At({high.x, y})), weight.x);
    };
    return glm::mix(along(low.y), along(high.y), weight.y);
}

void Paint(Pixel& target, Channels color, Blend blend) {
    const float alpha = color.a / 255.f;
    // White with an alpha of 51, a fifth, over a channel of 100 gives 51 + 80 = 131, or 51 + 100 =
    // 151 when additive.
    const Channels mixed = color * alpha + ToChannels(target) * (blend == Blend::Additive ? 1.f : 1.f - alpha);
    const auto channel = [](float value) { return static_cast<std::uint8_t>(Clamp(value + 0.5f, 0.f, 255.f)); };
    target = {channel(mixed.r), channel(mixed.g), channel(mixed.b), target.a};
}

/// Without `texels`, the triangle has its corners' colours alone.
void FillTriangle(Bitmap& target, Blend blend, const Texture::Texels* texels, Viewport::Box clip, Corner a, Corner b,
                  Corner c) {
    // Either winding is accepted; the edge tests below need a positive area.
    if (Area(a.position, b.position, c.position) < 0)
        std::swap(b, c);
    const std::int64_t area = Area(a.position, b.position, c.position);
    if (area == 0)
        return;

    const Pixels min = glm::max(clip.min, Pixels(glm::min(a.position, glm::min(b.position, c.position)) / SubPixels));
    // The end is exclusive, hence the 1: a farthest corner at 2.5 pixels is 640 steps, which gives
    // 2 and then 3, so that pixel 2 is still visited.
    const Pixels max =
        glm::min(clip.max, Pixels(glm::max(a.position, glm::max(b.position, c.position)) / SubPixels) + 1);
    const std::array thresholds{Threshold(b.position, c.position), Threshold(c.position, a.position),
                                Threshold(a.position, b.position)};
    const float perArea = 1.f / static_cast<float>(area);

    for (int y = min.y; y < max.y; ++y) {
        for (int x = min.x; x < max.x; ++x) {
            const Fixed centre{x * SubPixels + SubPixels / 2, y * SubPixels + SubPixels / 2};
            const std::int64_t ofB = Area(c.position, a.position, centre);
            const std::int64_t ofC = Area(a.position, b.position, centre);
            // The three areas add up to `area` exactly, so the one opposite `a` is what the other
            // two leave. Each is held against the threshold of its own edge.
            if (area - ofB - ofC < thresholds[0] || ofB < thresholds[1] || ofC < thresholds[2])
                continue;
            const Vec2 weight = Vec2(ofB, ofC) * perArea;
            Channels color = a.color + (b.color - a.color) * weight.x + (c.color - a.color) * weight.y;
            if (texels) {
                const Vec2 uv = a.uv + (b.uv - a.uv) * weight.x + (c.uv - a.uv) * weight.y;
                // Texels run to 255, so a white, opaque one leaves the corner colour as it is.
                // Alpha is multiplied as well.
                color *= Sample(*texels, uv) * (1.f / 255.f);
            }
            Paint(target.Row(y)[x], color, blend);
        }
    }
}

} // namespace

Bitmap Rasterise(const DrawList& list, const Viewport& viewport, Pixels size) {
    Bitmap target(size, Pixel::From(Color::Black()));
    for (const DrawList::Batch& batch : list.Batches()) {
        const auto vertices = list.Vertices(batch);
        const auto indices = list.Indices(batch);
        const auto corner = [&](std::size_t place) {
            // Indices count from the start of the batch's own vertices.
            const Vertex& vertex = vertices[static_cast<std::size_t>(indices[place])];
            const Vec2 pixel = glm::clamp(viewport.ToPixels(vertex.position), -FarthestPixel, FarthestPixel);
            return Corner{Fixed(glm::round(pixel * static_cast<float>(SubPixels))), ToChannels(vertex.color),
                          vertex.uv};
        };
        const Viewport::Box clip = viewport.Scissor(batch.material.clip);
        const std::optional<Texture::Texels> texels =
            batch.material.texture ? std::optional(batch.material.texture->Read()) : std::nullopt;
        // Adding 2 on the left, rather than subtracting it from an unsigned size, keeps an empty
        // batch from wrapping round. One or two indices left over draw nothing.
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3)
            FillTriangle(target, batch.material.blend, texels ? &*texels : nullptr, clip, corner(first),
                         corner(first + 1), corner(first + 2));
    }
    return target;
}

} // namespace Engine
