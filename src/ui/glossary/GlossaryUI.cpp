#include "ui/glossary/GlossaryUI.h"

#include "content/assets/AssetsDice.h"
#include "engine/render/SpriteCache.h"
#include "ui/glossary/GlossaryRows.h"

#include <array>
#include <functional>
#include <ranges>
#include <utility>

namespace Kestrun {
namespace {

constexpr std::array TipIDs{"stamina", "stamina_enemy", "venom", "tap", "stress"};

/// A row for each entry, with a line below all but the last.
template <class Row, class Entries, class Fill>
void AddGroup(const GlossaryUI::Page<Row>& page, Entries&& entries, Fill fill) {
    Row* last = nullptr;
    for (const auto& entry : entries) {
        last = &page.row.Instantiate(*page.content);
        std::invoke(fill, *last, entry);
    }
    if (last)
        last->SetRowSeparator(false);
}

} // namespace

// In the order of the pages; the spells' pictures are also the spellbook's.
void GlossaryUI::ExpectPictures() {
    SpriteCache& pictures = SpriteCache::Shared();
    for (const auto purpose : {EntityEffectPurpose::Buff, EntityEffectPurpose::Debuff, EntityEffectPurpose::Unique}) {
        for (const auto* effect : ContentDice::Instance().GetEntityEffects(purpose)) {
            pictures.Expect(AssetsDice::Instance().GetEffectBackground(effect->effectID));
            pictures.Expect(effect->iconSprite);
        }
    }
    for (const auto& keyword : ContentDice::Instance().actionKeywords)
        pictures.Expect(keyword.iconSprite);
    for (const auto& spell : ContentSpells::Instance().spells)
        pictures.Expect(spell.spellIconSprite);
}

void GlossaryUI::HideAllPages() {
    for (const auto& page : {effectsPage.node, keywordsPage.node, spellsPage.node, tipsPage.node})
        page->SetActive(false);
}

template <class Row>
bool GlossaryUI::Show(Page<Row>& page) {
    HideAllPages();
    page.node->SetActive(true);
    return !std::exchange(page.initialized, true);
}

void GlossaryUI::AddHeader(Node& content, const std::string& id) const {
    headerRow.Instantiate(content).SetHeader(id);
}

void GlossaryUI::ShowEffectsPage() {
    Show(effectsPage);
    while (MakeEffectsEntry()) {
    }
}

// A header before each group, and a line below each row but the last of its group.
bool GlossaryUI::MakeEffectsEntry() {
    using enum EntityEffectPurpose;
    std::size_t index = effectsMade;
    for (const auto& [purpose, header] : {std::pair{Buff, "glossary_buffs"}, std::pair{Debuff, "glossary_debuffs"},
                                          std::pair{Unique, "glossary_unique"}}) {
        if (index == 0) {
            AddHeader(*effectsPage.content, header);
            ++effectsMade;
            return true;
        }
        const auto effects = ContentDice::Instance().GetEntityEffects(purpose);
        if (--index < effects.size()) {
            auto& row = effectsPage.row.Instantiate(*effectsPage.content);
            row.SetContent(*effects[index]);
            if (index + 1 == effects.size())
                row.SetRowSeparator(false);
            ++effectsMade;
            return true;
        }
        index -= effects.size();
    }
    return false;
}

void GlossaryUI::ShowKeywordsPage() {
    if (!Show(keywordsPage))
        return;
    const auto listed = [](const auto& row) { return row.keyword != DieActionKeyword::Self; };
    AddGroup(keywordsPage, ContentDice::Instance().actionKeywords | std::views::filter(listed),
             &GlossaryKeywordRow::SetContent);
}

void GlossaryUI::ShowSpellsPage() {
    if (!Show(spellsPage))
        return;
    for (const bool premium : {false, true}) {
        const auto listed = [premium](const auto& spell) {
            return spell.premium == premium && spell.spellID != SpellID::Clockwork;
        };
        AddHeader(*spellsPage.content, premium ? "spellbook_rare" : "spellbook_common");
        AddGroup(spellsPage, ContentSpells::Instance().spells | std::views::filter(listed),
                 &GlossarySpellRow::SetContent);
    }
}

void GlossaryUI::ShowTipsPage() {
    if (Show(tipsPage))
        AddGroup(tipsPage, TipIDs, &GlossaryTipRow::Set);
}

} // namespace Kestrun
