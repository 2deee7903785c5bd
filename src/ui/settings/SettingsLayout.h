#pragma once

#include "ui/settings/SettingToogle.h"

namespace Kestrun {

class CloudSavesPopup;
class SettingsWindow;

SettingsWindow& BuildSettingsWindow(Node& parent);
CloudSavesPopup& BuildCloudSavesPopup(Node& parent);
/// A strip for a column, with the setting's picture, name and switch.
SettingToogle& BuildSettingToggle(Node& column, SettingToogle::SettingType type);

} // namespace Kestrun
