#pragma once

#include "engine/render/Graphic.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {

struct TextLayout;

/// A label of rich text; engine/text/RichText.h lists the tags. It is laid out again only when its text, style or
/// size changes. What does not fit is still drawn.
class Text final : public Graphic {
public:
    explicit Text(std::string text = {}, const TextStyle& style = {}, const Color& color = Color::White());
    ~Text() override;

    const std::string& GetText() const { return text; }
    void SetText(std::string value);
    /// As a player reads it: without tags and inline pictures.
    std::string PlainText() const;
    /// Switch this off for text that the player typed.
    void SetRichText(bool value);

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);
    void SetFont(Font value) { Restyle(&TextStyle::font, value); }
    void SetFontSize(float value) { Restyle(&TextStyle::size, value); }
    void SetAlignment(TextAlign value) { Restyle(&TextStyle::align, value); }
    void SetWrap(bool value) { Restyle(&TextStyle::wrap, value); }
    /// Lets text that does not fit shrink, down to this font size.
    void SetShrinkToFit(float minSize) { Restyle(&TextStyle::minSize, minSize); }

    /// A stroke around the letters, `width` canvas units wide; a tenth of the font size looks right.
    void SetOutline(float width, const Color& color);

    /// Measures ahead how `other` spaces in this text's style, so that setting it later asks the fonts for less. It
    /// changes nothing that this text shows.
    void ShapeAhead(std::string_view other) const;

    /// Without wrapping.
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    /// Whether it leaves its rectangle even after shrinking, or has a word split to stay inside.
    bool Overflows() const;
    /// The font size after shrinking to fit.
    float FittedFontSize() const;
    int LineCount() const;

    void Draw(Painter& painter) override;
    float Overhang() const override;
    /// Lays the text out in its rectangle and, at a scale above 0, makes what drawing it at that scale takes, so that
    /// a text readied while it is hidden draws at once when it shows, if its rectangle is the same size by then.
    void ReadyToDraw(float pixelsPerUnit) const;

private:
    class Typesetting;

    template <class Value>
    void Restyle(Value TextStyle::* field, Value value) {
        TextStyle changed = style;
        changed.*field = value;
        SetStyle(changed);
    }

    void Invalidate();
    void CheckSprites() const;
    Typesetting& Typeset() const;
    const TextLayout& Layout() const;

    std::string text;
    TextStyle style;
    bool rich = true;
    float outlineWidth = 0.f;
    Color outlineColor = Color::Black();
    mutable std::unique_ptr<Typesetting> typesetting;
};

} // namespace Engine
