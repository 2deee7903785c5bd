#pragma once

#include "engine/app/AppWide.h"
#include "engine/base/Math.h"
#include "engine/render/Visual.h"

namespace Engine {

class Painter;

/// Something that is drawn in its node's rectangle, below the node's children, and that a touch may hit.
class Graphic : public Visual {
public:
    Graphic() : Visual(*this) {}

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    float Alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// Draws it without its hues, those of its colour included.
    bool IsGray() const { return gray; }
    void SetGray(bool value) { gray = value; }

    /// Whether touches on its rectangle hit it, however transparent it is. At first only images are hit targets.
    bool IsHitTarget() const { return hitTarget; }
    void SetHitTarget(bool value) { hitTarget = value; }

    /// The size that it asks of a layout.
    virtual float PreferredWidth() const { return 0.f; }
    virtual float PreferredHeight(float /*width*/) const { return 0.f; }
    /// Raised with the node of any graphic that now asks for another size.
    static inline AppEvent<Node&> OnPreferredSizeChanged;

    /// Draws in the node's local space. It must leave the scene graph as it is.
    virtual void Draw(Painter& painter) = 0;
    /// How far outside its rectangle it may draw.
    virtual float Overhang() const { return 0.f; }
    /// Whether, drawn now, it lets nothing behind it show through its rectangle.
    virtual bool HidesItsRect() const { return false; }

    void Affect(Appearance& /*appearance*/) const final {}

protected:
    /// The overhang of a graphic that may draw anywhere.
    static constexpr float Unbounded = 1e6f;

private:
    Color color;
    bool gray = false;
    bool hitTarget = false;
};

} // namespace Engine
