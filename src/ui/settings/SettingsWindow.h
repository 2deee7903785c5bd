#pragma once

#include "engine/tween/Tween.h"
#include "ui/windows/Window.h"

namespace Engine {
class Text;
class TextField;
} // namespace Engine

namespace Kestrun {

class RedeemCodeRewardPopup;

/// The menu's settings: the switches, signing in and cloud saves, promo codes, and the ways to the glossary and the
/// news.
class SettingsWindow final : public Window {
public:
    SettingsWindow() : Window(WindowPriority::Settings, {.open = &GameSoundsSO::menuSettingsPopup}) {}

    void Init() { TryToOpenWindow(); }
    void RefreshSignIn();

    void ActionCloudSave();
    void ActionSignIn();
    void ActionReedemCode();
    void ActionGlossary();
    void ActionWhatsNew();

    Ref<Text> bttnSignInLabel;
    Ref<Node> bttnCloudSave;
    Ref<Node> bttnSignIn;
    /// Shaken at a bad code, about the anchored position (0, 0).
    Ref<Node> reedemCodeRect;
    Ref<TextField> reedemCodeInput;
    Ref<RedeemCodeRewardPopup> redeemCodeRewardPopup;

private:
    void OnOpened() override;
    void OnClosing() override;
    void ShakeCodeField();

    Tween shake;
};

} // namespace Kestrun
