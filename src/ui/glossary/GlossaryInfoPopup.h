#pragma once

#include "content/ContentSpells.h"
#include "ui/windows/Window.h"

namespace Kestrun {

class GlossarySpellRow;

/// Shows one spell as the glossary lists it.
class GlossaryInfoPopup final : public Window {
public:
    GlossaryInfoPopup() : Window(WindowPriority::GlossaryInfo) {}

    void Init(const ContentSpells::ParsedSpell& spell);

    Ref<Node> windowObject;
    Ref<GlossarySpellRow> spellInfo;

private:
    void OnOpened() override;
};

} // namespace Kestrun
