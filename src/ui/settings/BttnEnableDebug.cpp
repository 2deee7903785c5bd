/*
 * Flips the shared debug flag and redraws the switch from it, keeping no on/off state of its own;
 * on start it draws itself or hides.
 */
#include "ui/settings/BttnEnableDebug.h"

#include "debug/DebugManager.h"
#include "engine/widgets/graphics/Image.h"

namespace Kestrun {

void BttnEnableDebug::Toggle() {
    DebugManager::SetShowDebug(!DebugManager::ShowDebug());
    Refresh();
}

void BttnEnableDebug::OnStart() {
    if (DebugManager::DebugEnabled())
        Refresh();
    else
        SetActive(false);
}

void BttnEnableDebug::Refresh() const {
    image->SetSprite(DebugManager::ShowDebug() ? activeSprite : inactiveSprite);
}

} // namespace Kestrun
