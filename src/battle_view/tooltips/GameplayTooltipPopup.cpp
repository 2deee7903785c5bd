/*
 * Slides one panel in and out and swaps three pages inside it. Each Show method brings the panel
 * in, leaves its own page as the active one and then fills it. The shown flag tells where the
 * panel is heading, not whether it has arrived, so a slide can be reversed halfway.
 */
#include "battle_view/tooltips/GameplayTooltipPopup.h"

#include "battle/dice/GameplayDie.h"
#include "battle_view/tooltips/TooltipContents.h"
#include "engine/tween/Tween.h"

namespace Kestrun {
namespace {

constexpr float ShowSeconds = 0.2f;
constexpr float HideSeconds = 0.3f;

} // namespace

// Takes the laid-out position as the resting place, so hideYOffset must be set before this runs. A
// place of -12 with an offset of 800 starts the panel at 788.
void GameplayTooltipPopup::OnCreate() {
    const Vec2 place = GetNode().AnchoredPosition();
    originYOffset = place.y;
    GetNode().SetAnchoredPosition(place + Vec2(0.f, hideYOffset));
}

void GameplayTooltipPopup::ShowDieDescription(GameplayDie& die) {
    ShowContent(*dieSideContent);
    dieSideContent->SetDieSide(die.RolledSide());
    OnDieSideTooltipShown.Raise(die);
}

void GameplayTooltipPopup::ShowEntityDescription(GameplayEntity& entity) {
    ShowContent(*entityContent);
    entityContent->SetEntity(entity);
}

void GameplayTooltipPopup::ShowSpellDescription(const Spell& spell) {
    ShowContent(*spellContent);
    spellContent->SetSpell(spell);
}

void GameplayTooltipPopup::DoShowPanel() {
    if (std::exchange(shown, true))
        return;
    // A hide still under way would otherwise keep pulling the panel up and switch it off at its
    // end.
    Tween::KillAll(GetNode());
    SetActive(true);
    Tween::MoveAnchoredY(GetNode(), originYOffset, ShowSeconds).SetEase(Ease::OutCubic);
}

void GameplayTooltipPopup::DoHidePanel() {
    if (!std::exchange(shown, false))
        return;
    Tween::KillAll(GetNode());
    Tween::MoveAnchoredY(GetNode(), originYOffset + hideYOffset, HideSeconds)
        .SetEase(Ease::OutCubic)
        .OnComplete([this] { SetActive(false); });
}

void GameplayTooltipPopup::ShowContent(Component& content) {
    DoShowPanel();
    for (Component* page : std::initializer_list<Component*>{entityContent, dieSideContent, spellContent})
        page->SetActive(page == &content);
}

} // namespace Kestrun
