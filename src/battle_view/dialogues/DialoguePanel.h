#pragma once

#include "content/ContentWorld.h"
#include "engine/tween/Tween.h"
#include "utility/Prelude.h"

#include <functional>

namespace Engine {
class Text;
}

namespace Kestrun {

/// How a speaker appears in a dialogue.
struct CharacterVisuals {
    Sprite avatar;
    /// As it is drawn.
    bool lookingRight = false;
    std::string displayedName;
};

/// One of a dialogue's two speech panels: a portrait and a sentence, which slide in from its side of the screen.
class DialoguePanel {
public:
    /// Takes the present position for the resting one, and hides the panel.
    void Init();
    void Show(const ContentWorld::ParsedSentence& sentence, bool animated);
    /// `onFinished` also runs when the fade is skipped.
    void Hide(bool animated, std::function<void()> onFinished = {});
    /// Jumps to the end of what is playing, and of whatever that end sets off.
    void SkipAnimations();

    Ref<Image> characterAvatar;
    Ref<Text> characterName;
    Ref<Text> dialogueText;
    Ref<CanvasGroup> canvasGroup;
    bool enterFromRight = false;

private:
    void ShowSpeaker(const std::string& characterID);
    void FadeTo(float alpha, std::function<void()> onFinished = {});

    Vec2 originalAnchPos{0.f};
    Tween slide;
    Tween fade;
};

} // namespace Kestrun
