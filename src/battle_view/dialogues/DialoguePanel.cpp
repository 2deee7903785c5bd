/*
 * Shows and hides one speaker's panel, either at once or with a slide and a fade. Init must come
 * before the first Show, since the slide returns to the position it records. Both tweens put their
 * final value in place when killed, so an animation can be cut short at any moment without leaving
 * the panel half-way.
 */
#include "battle_view/dialogues/DialoguePanel.h"

#include "engine/widgets/graphics/CanvasGroup.h"
#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

namespace Kestrun {
namespace {

constexpr float Seconds = 0.2f;
constexpr float SlideDistance = 100.f;

/// Enemies are drawn facing right, and all others facing left.
CharacterVisuals VisualsOf(const ContentWorld::ParsedCharacter& character) {
    return {character.portraitSprite, character.characterType == CharacterType::Enemy, character.NameTranslation()};
}

} // namespace

void DialoguePanel::Init() {
    originalAnchPos = canvasGroup->GetNode().AnchoredPosition();
    canvasGroup->SetAlpha(0.f);
}

void DialoguePanel::Show(const ContentWorld::ParsedSentence& sentence, bool animated) {
    ShowSpeaker(sentence.characterID);
    dialogueText->SetText(Translate(sentence.textTranslationID));
    if (!animated) {
        canvasGroup->SetAlpha(1.f);
        return;
    }

    Node& node = canvasGroup->GetNode();
    node.SetAnchoredPosition(originalAnchPos + Vec2(enterFromRight ? SlideDistance : -SlideDistance, 0.f));
    slide = Tween::MoveAnchoredX(node, originalAnchPos.x, Seconds).SetEase(Ease::InOutSine).OnKill([this, &node] {
        node.SetAnchoredPosition(originalAnchPos);
    });
    FadeTo(1.f);
}

void DialoguePanel::Hide(bool animated, std::function<void()> onFinished) {
    if (animated) {
        FadeTo(0.f, std::move(onFinished));
        return;
    }
    canvasGroup->SetAlpha(0.f);
    if (onFinished)
        onFinished();
}

void DialoguePanel::SkipAnimations() {
    // Killing a fade may run a callback that starts new tweens, as when a hidden panel shows its
    // next sentence, so this repeats until both are empty. Each member is emptied before its kill;
    // otherwise a tween started by the callback could be lost.
    while (slide || fade) {
        std::exchange(slide, {}).Kill();
        std::exchange(fade, {}).Kill();
    }
}

void DialoguePanel::ShowSpeaker(const std::string& characterID) {
    const auto* character = ContentWorld::Instance().GetCharacter(characterID);
    // The panel keeps its previous name and portrait, and Show still puts up the sentence.
    if (!character) {
        Log::Error("A dialogue is spoken by the unknown character {}", characterID);
        return;
    }
    // In the left panel an enemy already looks right and stays as drawn, while others look left
    // and are mirrored. In the right panel it is the other way round.
    const CharacterVisuals visuals = VisualsOf(*character);
    characterName->SetText(visuals.displayedName);
    characterAvatar->SetSprite(visuals.avatar);
    // Each is turned towards the middle.
    characterAvatar->SetMirrored(enterFromRight == visuals.lookingRight);
}

void DialoguePanel::FadeTo(float alpha, std::function<void()> onFinished) {
    fade = Tween::Fade(canvasGroup, alpha, Seconds)
               .SetEase(Ease::InOutSine)
               .OnKill([this, alpha, onFinished = std::move(onFinished)] {
                   canvasGroup->SetAlpha(alpha);
                   if (onFinished)
                       onFinished();
               });
}

} // namespace Kestrun
