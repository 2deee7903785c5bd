#pragma once

#include "utility/Prelude.h"

#include <string>

namespace Kestrun {

class GlossaryEffectRow;
class GlossaryHeaderRow;
class GlossaryKeywordRow;
class GlossarySpellRow;
class GlossaryTipRow;

/// The glossary's four pages. Each is filled from the content when it is first shown, though the effects page of a
/// window made ahead may have been filled, in part or whole, while it waited.
class GlossaryUI final : public Component {
public:
    template <class Row>
    struct Page {
        Ref<Node> node;
        Ref<Node> content;
        Template<Row> row;
        bool initialized = false;
    };

    /// Has the pictures of every row read ahead, as a page shows dozens of them at once.
    static void ExpectPictures();

    void Init() { HideAllPages(); }
    void HideAllPages();
    void ShowEffectsPage();
    void ShowKeywordsPage();
    void ShowSpellsPage();
    void ShowTipsPage();
    /// Makes the effects page's next header or row, which its first showing makes all of, and a window made ahead
    /// while it waits to be shown. Whether there was one to make. Which page shows is left as it is.
    bool MakeEffectsEntry();

    Template<GlossaryHeaderRow> headerRow;
    Page<GlossaryEffectRow> effectsPage;
    Page<GlossaryKeywordRow> keywordsPage;
    Page<GlossarySpellRow> spellsPage;
    Page<GlossaryTipRow> tipsPage;

private:
    /// Tells whether the page has yet to be filled.
    template <class Row>
    bool Show(Page<Row>& page);
    void AddHeader(Node& content, const std::string& id) const;

    std::size_t effectsMade = 0;
};

} // namespace Kestrun
