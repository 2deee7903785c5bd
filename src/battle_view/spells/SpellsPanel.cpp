/*
 * Runs the spell drawer: fills it with one view per spell at the start, slides it between two
 * heights, and keeps the hero's mana on its label. Whether it is shown is recorded when a slide
 * begins, not when it ends, so a click in mid-slide turns it round.
 */
#include "battle_view/spells/SpellsPanel.h"

#include "battle/GameplayController.h"
#include "battle/hero/HeroEntity.h"
#include "battle_view/spells/SpellView.h"
#include "core/audio/AudioManager.h"
#include "data/spells/SpellManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Text.h"

#include <algorithm>

namespace Kestrun {
namespace {

constexpr float ShowSeconds = 0.4f;
constexpr float HideSeconds = 0.3f;

} // namespace

void SpellsPanel::OnCreate() {
    // The shown height is this plus Rise, so a drawer laid out at -292 rises to 0.
    hiddenYPos = GetNode().AnchoredPosition().y;
}

void SpellsPanel::OnStart() {
    auto spells = SpellManager::Instance()->SpellList();
    // Stable, so spells with equal charges keep the manager's order. Later changes in charges do
    // not move the views.
    std::ranges::stable_sort(spells, std::greater(), [](const Ref<Spell>& spell) { return spell->Charges(); });
    for (const auto& spell : spells)
        spellViews.emplace_back(spellViewTemplate.Instantiate(*spellViewsParent))->Init(*spell);

    RefreshManaLabel();
    lifetimeSubscriptions +=
        GameplayController::Instance()->Hero().OnManaChanged.Subscribe([this] { RefreshManaLabel(); });
}

void SpellsPanel::BttnSpellsClick() {
    if (shown)
        DoHide();
    else
        DoShow();
}

void SpellsPanel::DoShow() {
    // Sets the flag and tests its old value at once, so a repeated call neither restarts the slide
    // nor plays the sound again.
    if (std::exchange(shown, true))
        return;
    SlideTo(hiddenYPos + Rise, ShowSeconds);
    AudioManager::PlaySound(&GameSoundsSO::spellBook);
    OnPanelShown.Raise();
}

void SpellsPanel::DoHide() {
    if (std::exchange(shown, false))
        SlideTo(hiddenYPos, HideSeconds);
}

void SpellsPanel::SlideTo(float y, float seconds) {
    // Without this a slide still running the other way would fight the new one over the same
    // position.
    Tween::KillAll(GetNode());
    Tween::MoveAnchoredY(GetNode(), y, seconds).SetEase(Ease::OutCubic);
}

void SpellsPanel::OnPointerExit(const PointerEvent&) {
    // Leaving the drawer without a spell in hand keeps it open.
    if (autoHidingEnabled && GetHeldSpell())
        DoHide();
}

void SpellsPanel::HideAllSpellsExcept(SpellID spellID) {
    // The match is also switched back on if an earlier call hid it, and an id that no view has
    // hides them all.
    for (const auto& view : spellViews)
        view->SetActive(view->Spell().SpellID() == spellID);
}

Spell* SpellsPanel::GetHeldSpell() const {
    const auto held = std::ranges::find_if(spellViews, [](const auto& view) { return view->Dragging(); });
    return held != spellViews.end() ? &(*held)->Spell() : nullptr;
}

void SpellsPanel::RefreshManaLabel() {
    const HeroEntity& hero = GameplayController::Instance()->Hero();
    manaText->SetText(fmt::format("{} / {}", hero.CurrentMana(), hero.MaxMana()));
}

} // namespace Kestrun
