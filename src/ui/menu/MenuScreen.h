#pragma once

#include "core/MenuScreenType.h"
#include "core/audio/GameSoundsSO.h"
#include "utility/Prelude.h"

namespace Kestrun {

/// A page of the menu. It only opens and closes itself; `MenuController` decides which one is open.
class MenuScreen : public Component {
public:
    MenuScreenType Type() const { return type; }
    bool IsActive() const { return isActive; }
    /// Whether changing to the open page opens it anew. Never during a tutorial.
    bool CanBeReopened() const;
    /// A popup page is not remembered as the previous one.
    virtual bool IsPopup() const { return false; }

    /// Overrides call these first.
    virtual void OpenScreen();
    virtual void CloseScreen();

    bool canBeReopened = false;

protected:
    MenuScreen(MenuScreenType type, AudioClip GameSoundsSO::* openSound) : type(type), openSound(openSound) {}

private:
    MenuScreenType type;
    AudioClip GameSoundsSO::* openSound;
    bool isActive = false;
};

/// The base of the page class T, of which the menu has one. A page is inactive until it is first opened, and
/// `Instance()` is none until then.
template <class T>
class MenuScreenOf : public MenuScreen {
public:
    static const Ref<T>& Instance() { return *instance; }

protected:
    using MenuScreen::MenuScreen;

    /// Takes the place of `OnCreate`. A duplicate never gets it.
    virtual void OnAwake() {}

private:
    void OnCreate() final {
        if (Instance()) {
            GetNode().Destroy();
            return;
        }
        *instance = static_cast<T&>(*this);
        OnAwake();
    }

    static inline AppWide<Ref<T>> instance;
};

} // namespace Kestrun
