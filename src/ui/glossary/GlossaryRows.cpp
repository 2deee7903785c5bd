/*
 * Fills the widgets of the glossary's rows. Effect, keyword and spell rows take a parsed content
 * record, set its sprite and hand its translated name and description to the shared SetTexts,
 * while header and tip rows look up text ids themselves. Filling a row again overwrites what it
 * showed.
 */
#include "ui/glossary/GlossaryRows.h"

#include "content/assets/AssetsDice.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

namespace Kestrun {

void GlossaryHeaderRow::SetHeader(const std::string& id) {
    SetHeaderRaw(TranslateOr(id, id));
}

void GlossaryHeaderRow::SetHeaderRaw(std::string text) {
    headerText->SetText(std::move(text));
}

// Both texts are taken by value and moved on, so a caller's temporary strings are not copied here.
void GlossaryRow::SetTexts(std::string name, std::string description) {
    nameText->SetText(std::move(name));
    descriptionText->SetText(std::move(description));
}

void GlossaryEffectRow::SetContent(const ContentDice::ParsedEntityEffect& effect) {
    icon->SetSprite(effect.iconSprite);
    // The background isn't read from the record but looked up by the effect's id.
    iconBg->SetSprite(AssetsDice::Instance().GetEffectBackground(effect.effectID));
    SetTexts(effect.NameTranslation(), effect.DescTranslation());
}

void GlossaryKeywordRow::SetContent(const ContentDice::ParsedActionKeyword& keyword) {
    icon->SetSprite(keyword.iconSprite);
    SetTexts(keyword.NameTranslation(), keyword.DescTranslation());
}

void GlossarySpellRow::SetContent(const ContentSpells::ParsedSpell& spell) {
    iconImage->SetSprite(spell.spellIconSprite);
    SetTexts(spell.NameTranslation(), spell.DescTranslation());
}

void GlossaryTipRow::Set(const std::string& tipID) {
    SetName("glossary_" + tipID);
    SetDescription("glossary_" + tipID + "_desc");
}

void GlossaryTipRow::SetName(const std::string& id) {
    nameText->SetText(TranslateOr(id, id));
}

void GlossaryTipRow::SetDescription(const std::string& id) {
    descriptionText->SetText(TranslateOr(id, id));
}

} // namespace Kestrun
