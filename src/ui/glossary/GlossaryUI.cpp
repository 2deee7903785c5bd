/*
 * Shows one of the glossary's four pages at a time and makes its rows on demand. Show hides all
 * pages, activates the wanted one and tells whether it must still be filled, which the keywords,
 * spells and tips pages do in one go through AddGroup. The effects page is instead built one entry
 * per call of MakeEffectsEntry, with effectsMade as its place, so that work done before the first
 * showing is carried on and not repeated.
 */
#include "ui/glossary/GlossaryUI.h"

#include "content/assets/AssetsDice.h"
#include "engine/render/SpriteCache.h"
#include "ui/glossary/GlossaryRows.h"

#include <array>
#include <functional>
#include <utility>
#include <vector>

namespace Kestrun {
namespace {

constexpr std::array TipIDs{"stamina", "stamina_enemy", "venom", "tap", "stress"};

/// The row for the entry at `index` of a group, with a line below it unless it is the group's last.
template <class Row, class Group, class Fill>
void AddRow(const GlossaryUI::Page<Row>& page, const Group& group, std::size_t index, Fill fill) {
    Row& row = page.row.Instantiate(*page.content);
    // With invoke, fill may be a member function such as SetContent or a lambda; a
    // reference_wrapper from Listed converts to the record it refers to.
    std::invoke(fill, row, group[index]);
    if (index + 1 == std::size(group))
        row.SetRowSeparator(false);
}

/// A row for each entry of the group.
template <class Row, class Group, class Fill>
void AddGroup(const GlossaryUI::Page<Row>& page, const Group& group, Fill fill) {
    for (std::size_t index = 0; index < std::size(group); ++index)
        AddRow(page, group, index, fill);
}

/// The entries of a list that `listed` takes, in their order.
template <class Entry, class Test>
std::vector<std::reference_wrapper<const Entry>> Listed(const std::vector<Entry>& entries, Test listed) {
    // These are references into the list, not copies, so they must not outlive it. Filtering
    // before rows are made also lets AddRow find the last entry that is really shown.
    std::vector<std::reference_wrapper<const Entry>> group;
    for (const Entry& entry : entries) {
        if (listed(entry))
            group.emplace_back(entry);
    }
    return group;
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
    // The old flag is returned while the new one is set, so the answer is true just once per page.
    return !std::exchange(page.initialized, true);
}

void GlossaryUI::AddHeader(Node& content, const std::string& id) const {
    headerRow.Instantiate(content).SetHeader(id);
}

void GlossaryUI::ShowEffectsPage() {
    // Show's answer isn't needed, as effectsMade knows what is left; on a filled page the loop's
    // first call makes nothing.
    Show(effectsPage);
    while (MakeEffectsEntry()) {
    }
}

// A header before each group, and a line below each row but the last of its group.
bool GlossaryUI::MakeEffectsEntry() {
    using enum EntityEffectPurpose;
    // Each group takes one number for its header and one per effect. With 3 buffs, 2 is no header
    // and becomes 1, the second buff's row; 4 becomes 3, which is past the buffs, and then 0, the
    // header of the debuffs.
    std::size_t index = effectsMade;
    for (const auto& [purpose, header] : {std::pair{Buff, "glossary_buffs"}, std::pair{Debuff, "glossary_debuffs"},
                                          std::pair{Unique, "glossary_unique"}}) {
        if (index == 0) {
            AddHeader(*effectsPage.content, header);
            ++effectsMade;
            return true;
        }
        const auto effects = ContentDice::Instance().GetEntityEffects(purpose);
        // The decrement takes off the header. An empty group leaves 0, so the next header follows
        // at once. The groups must keep their sizes between calls, or the count would point at the
        // wrong entry.
        if (--index < effects.size()) {
            AddRow(effectsPage, effects, index,
                   [](GlossaryEffectRow& row, const auto* effect) { row.SetContent(*effect); });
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
    AddGroup(keywordsPage, Listed(ContentDice::Instance().actionKeywords, listed), &GlossaryKeywordRow::SetContent);
}

void GlossaryUI::ShowSpellsPage() {
    if (!Show(spellsPage))
        return;
    // Common spells come first, then rare ones; a header is made even if no spell follows it.
    for (const bool premium : {false, true}) {
        const auto listed = [premium](const auto& spell) {
            return spell.premium == premium && spell.spellID != SpellID::Clockwork;
        };
        AddHeader(*spellsPage.content, premium ? "spellbook_rare" : "spellbook_common");
        AddGroup(spellsPage, Listed(ContentSpells::Instance().spells, listed), &GlossarySpellRow::SetContent);
    }
}

void GlossaryUI::ShowTipsPage() {
    if (Show(tipsPage))
        AddGroup(tipsPage, TipIDs, &GlossaryTipRow::Set);
}

} // namespace Kestrun
