#pragma once

namespace Kestrun::Gameplay {

/// Something that lights up or dims while a die or a spell is dragged.
class IHighlightable {
public:
    virtual ~IHighlightable() = default;

    virtual void SetHighlighted(bool highlight) = 0;
    virtual void SetDimmed(bool dimmed) = 0;
};

} // namespace Kestrun::Gameplay
