#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// A switch for one of the player's saved settings.
class SettingToogle final : public Component {
public:
    /// `DiceRollAnim` on means that the animation is skipped.
    enum class SettingType { Music, Sounds, Vibrations, DiceRollAnim };

    explicit SettingToogle(SettingType settingType) : settingType(settingType) {}

    void InitToggle() { SetToggle(ReadSetting()); }
    /// Changes only the switch.
    void SetToggle(bool state);
    void ActionToogle();
    /// Takes effect at once, and is saved a moment later.
    void SetSetting(bool state) const;

    Ref<Node> toogleOn;
    Ref<Node> toogleOff;

private:
    void OnStart() override { InitToggle(); }
    bool ReadSetting() const;

    SettingType settingType;
    bool toggleState = false;
};

} // namespace Kestrun
