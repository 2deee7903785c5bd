#include "ui/glossary/GlossaryWindow.h"

#include "engine/widgets/layout/Layout.h"
#include "ui/glossary/GlossaryTab.h"
#include "ui/glossary/GlossaryUI.h"
#include "ui/windows/WindowController.h"

namespace Kestrun {

void WindowController::Show_GlossaryWindow() {
    Make(glossaryWindow, glossaryWindowAhead).Init();
}

bool GlossaryWindow::ReadyAhead() {
    if (glossaryUI->MakeEffectsEntry())
        return true;
    if (!laidOutAhead)
        laidOutAhead.emplace(GetNode());
    return laidOutAhead->Step();
}

void GlossaryWindow::OnOpened() {
    glossaryUI->Init();
}

void GlossaryWindow::OnStart() {
    Layout::Flush();
    defaultTab->SelectTab(0.f);
    glossaryUI->ShowEffectsPage();
}

// The battle's pause window leaves time stopped when it hands over to the glossary.
void GlossaryWindow::OnClosed() {
    Time::SetScale(1.f);
}

} // namespace Kestrun
