#pragma once

#include "content/ContentDice.h"
#include "content/ContentSpells.h"
#include "utility/Prelude.h"

#include <string>

namespace Engine {
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// Opens a group of the glossary's rows.
class GlossaryHeaderRow final : public Component {
public:
    /// An id without a text is shown as it is.
    void SetHeader(const std::string& id);
    void SetHeaderRaw(std::string text);

    Ref<Text> headerText;
};

/// What every entry of the glossary has: a name, a description and a line below them.
class GlossaryRow : public Component {
public:
    void SetRowSeparator(bool shown) { rowSeparator->SetActive(shown); }

    Ref<Node> rowSeparator;
    Ref<Text> nameText;
    Ref<Text> descriptionText;

protected:
    void SetTexts(std::string name, std::string description);
};

class GlossaryEffectRow final : public GlossaryRow {
public:
    void SetContent(const ContentDice::ParsedEntityEffect& effect);

    Ref<Image> icon;
    Ref<Image> iconBg;
};

class GlossaryKeywordRow final : public GlossaryRow {
public:
    void SetContent(const ContentDice::ParsedActionKeyword& keyword);

    Ref<Image> icon;
    Ref<Image> iconBg;
};

class GlossarySpellRow final : public GlossaryRow {
public:
    void SetContent(const ContentSpells::ParsedSpell& spell);

    Ref<Image> iconImage;
};

class GlossaryTipRow final : public GlossaryRow {
public:
    /// The tip "venom" has the texts "glossary_venom" and "glossary_venom_desc".
    void Set(const std::string& tipID);
    /// An id without a text is shown as it is.
    void SetName(const std::string& id);
    void SetDescription(const std::string& id);
};

} // namespace Kestrun
