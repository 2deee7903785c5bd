/*
 * Fills the popup with a spell before asking for it to open, then lets it grow from nothing once
 * it has opened.
 */
#include "ui/glossary/GlossaryInfoPopup.h"

#include "engine/tween/Tween.h"
#include "ui/glossary/GlossaryRows.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {
namespace {

constexpr float GrowSeconds = 0.3f;

} // namespace

void WindowController::Show_GlossaryInfo(const ContentSpells::ParsedSpell& spell) {
    Make(glossaryInfoPopup).Init(spell);
}

void GlossaryInfoPopup::Init(const ContentSpells::ParsedSpell& spell) {
    spellInfo->SetActive(true);
    spellInfo->SetContent(spell);
    TryToOpenWindow();
}

void GlossaryInfoPopup::OnOpened() {
    // Has to come before the tween, which would otherwise have no growth to show on a window at
    // full size.
    windowObject->SetScale(0.f);
    Tween::Scale(windowObject, 1.f, GrowSeconds).SetEase(Ease::OutCubic);
}

} // namespace Kestrun
