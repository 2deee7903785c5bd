/*
 * Reads just enough of an SVG's text to learn its size and slices, and leaves the drawing to
 * SDL_image. `Parse` searches the root tag and notes where its attributes end; `Rasterise` later
 * inserts the wanted pixel size at that place, in a copy of the text, and has the copy loaded.
 */
#include "engine/render/Picture.h"

#include "engine/render/Sdl.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <charconv>
#include <string_view>
#include <utility>

namespace Engine {

namespace {

constexpr std::string_view Blanks = " \t\r\n";

/// The text between an attribute's quotes; empty if the tag does not have it.
std::string_view Attribute(std::string_view tag, std::string_view name) {
    const std::string opening = fmt::format("{}=", name);
    for (auto at = tag.find(opening); at != std::string_view::npos; at = tag.find(opening, at + 1)) {
        const std::string_view quoted = tag.substr(at + opening.size());
        // The blank before it rules out longer names: a search for `width` must not stop at
        // `stroke-width=`.
        if (Blanks.find(tag[at - 1]) != std::string_view::npos && !quoted.empty())
            return quoted.substr(1, quoted.find(quoted.front(), 1) - 1);
    }
    return {};
}

std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* const end = text.data() + text.size();
    for (const char* at = text.data(); at != end;) {
        float number = 0.f;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error == std::errc())
            numbers.push_back(number);
        // What is not a number is skipped one character at a time, so "0,0 24px" gives 0, 0 and
        // 24.
        at = error == std::errc() ? next : at + 1;
    }
    return numbers;
}

} // namespace

std::optional<Picture> Picture::Parse(std::string svg) {
    const auto start = svg.find("<svg");
    const auto end = svg.find('>', start);
    // A search that starts at `npos` finds nothing, so this covers a missing `<svg` too.
    if (end == std::string::npos)
        return std::nullopt;
    const std::string_view tag = std::string_view(svg).substr(start, end - start);

    Picture picture;
    // In a self-closing tag, new attributes have to go before the slash.
    picture.attributesEnd = tag.ends_with('/') ? end - 1 : end;
    const auto viewBox = Numbers(Attribute(tag, "viewBox"));
    const auto width = Numbers(Attribute(tag, "width"));
    const auto height = Numbers(Attribute(tag, "height"));
    picture.hasViewBox = viewBox.size() == 4;
    if (picture.hasViewBox)
        picture.size = {viewBox[2], viewBox[3]};
    else if (!width.empty() && !height.empty())
        picture.size = {width.front(), height.front()};
    if (picture.size.x <= 0.f || picture.size.y <= 0.f)
        return std::nullopt;

    if (const auto edges = Numbers(Attribute(tag, "data-slice")); edges.size() == 4)
        picture.slices = {edges[0], edges[1], edges[2], edges[3]};
    // Moved only now, as `tag` looks into this text until the last attribute is read.
    picture.svg = std::move(svg);
    return picture;
}

Bitmap Picture::Rasterise(Pixels pixels) const {
    // Stretched by less than a pixel to fill the raster exactly; a half-covered last row would show as a seam.
    std::string sized = svg;
    sized.insert(attributesEnd,
                 fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y));
    // Keeps the picture's own coordinates: one of 24 by 24 drawn at 48 by 48 needs "0 0 24 24" to
    // be scaled up to the new size.
    if (!hasViewBox)
        sized.insert(attributesEnd, fmt::format(R"( viewBox="0 0 {} {}")", size.x, size.y));

    // This reads `sized` in place, without a copy, so the string has to live until loading is
    // done.
    SDL_RWops* const source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    const Sdl::Owned<SDL_Surface> surface(IMG_LoadSizedSVG_RW(source, 0, 0));
    SDL_RWclose(source);

    Bitmap bitmap = surface ? Sdl::ToBitmap(surface) : Bitmap(pixels);
    bitmap.BleedEdges();
    return bitmap;
}

} // namespace Engine
