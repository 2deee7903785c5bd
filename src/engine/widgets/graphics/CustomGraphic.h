#pragma once

#include "engine/render/Graphic.h"

#include <functional>
#include <utility>

namespace Engine {

/// A graphic that a function draws, anywhere on the screen, in the node's local space.
class CustomGraphic final : public Graphic {
public:
    explicit CustomGraphic(std::function<void(Painter&)> draw) : draw(std::move(draw)) {}

    void Draw(Painter& painter) override { draw(painter); }
    float Overhang() const override { return Unbounded; }

private:
    std::function<void(Painter&)> draw;
};

} // namespace Engine
