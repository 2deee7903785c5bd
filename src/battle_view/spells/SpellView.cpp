/*
 * Binds one spell to its widgets and redraws all of them whenever its charges change or a phase of
 * the battle starts. Init must come first, as the other methods read the spell or the draggable
 * without a check.
 */
#include "battle_view/spells/SpellView.h"

#include "battle/GameplayCore.h"
#include "battle_view/spells/SpellViewDraggable.h"
#include "data/spells/Spell.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"

namespace Kestrun {

void SpellView::Init(Kestrun::Spell& shownSpell) {
    spell = shownSpell;
    // Made before the first Refresh, which asks the action whether a charged spell can be used.
    spellAction = SpellAction::CreateSpellAction(spell->SpellID());
    GetNode().SetName(EnumName(spell->SpellID()));
    Refresh();
    lifetimeSubscriptions += spell->OnChargesChanged.Subscribe([this] { Refresh(); });
    lifetimeSubscriptions += GameplayCore::Instance()->OnPhaseStarted.Subscribe([this] { Refresh(); });
}

void SpellView::Refresh() {
    const bool charged = spell->Charges() > 0;
    nameText->SetText(spell->Name());
    quantityText->SetText(std::to_string(spell->Charges()));
    spellImage->SetSprite(SpellIcon());
    // Full colour needs both a charge and a usable action, while dragging needs the charge alone.
    spellImage->SetColor(charged && spellAction->CanBeUsed() ? Color::White() : disabledSpellColor);
    // One that cannot be cast just now may still be dragged; it is the drop that is refused.
    spellViewDraggable->SetEnabled(charged);
}

const Sprite& SpellView::SpellIcon() const {
    return spell->SpellContent().spellIconSprite;
}

bool SpellView::Dragging() const {
    return spellViewDraggable->Dragging();
}

} // namespace Kestrun
