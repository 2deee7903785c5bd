/*
 * Builds the dialogue window's node tree and hands its parts to the window and its two panels.
 * Both panels come from one function that mirrors its layout by side, the upper entering from the
 * left and the lower from the right. The backdrop is added before the safe area that holds the
 * panels, the skip button and the pager.
 */
#include "battle_view/dialogues/DialogueLayout.h"

#include "battle_view/dice/ArenaLayout.h"
#include "engine/widgets/graphics/CanvasGroup.h"
#include "ui/kit/Kit.h"
#include "ui/widgets/WidgetLayouts.h"
#include "ui/windows/WindowLayout.h"

namespace Kestrun {
namespace {

constexpr float PortraitSize = 460.f;
constexpr float SpeechHeight = 300.f;

DialoguePanel BuildPanel(Node& parent, std::string name, bool fromRight, float y) {
    Node& root = parent.AddChild(std::move(name), Anchor::Centre(1008, 700).At(0, y));
    const Vec2 outerTop(fromRight ? 1.f : 0.f, 1.f);
    const float inward = fromRight ? -1.f : 1.f;

    // Returned by value, so it must reach its final place in the window before it is shown or
    // hidden: the tween callbacks of DialoguePanel capture its address.
    DialoguePanel panel;
    panel.enterFromRight = fromRight;
    panel.canvasGroup = root.Add<CanvasGroup>();

    Node& speaker = root.AddChild("Speaker", Anchor::Point(outerTop, PortraitSize, PortraitSize));
    Kit::Glow(speaker, "Glow", Theme::Arcane.WithAlpha(0.35f), Anchor::Stretch(-130));
    panel.characterAvatar = Kit::Icon(speaker, "Portrait", {}, Anchor::Stretch());

    Node& speech = Kit::Tooltip(root, "Speech", Anchor::BottomBand(SpeechHeight));
    panel.dialogueText = Kit::Label(speech, "Text", Theme::Body.Sized(44), Anchor::Stretch().Inset(48, 52, 48, 28));
    // The name goes in the corner away from the portrait. From the right, outerTop.x is 1, so it
    // is anchored at 0 and shifted by 12; from the left, at 1 and by -12.
    const Anchor namePlace = Anchor::Point({1.f - outerTop.x, 1.f}, 600, 112).At(-inward * 12, 70);
    panel.characterName =
        Kit::Ribbon(speech, "Name", {}, fromRight ? Theme::Tone::Blue : Theme::Tone::Purple, namePlace).label;
    return panel;
}

} // namespace

DialogueWindow& BuildDialogueWindow(Node& parent) {
    auto& window = BuildWindow<DialogueWindow>(parent, "DialogueWindow");
    Node& root = window.GetNode();
    window.canvasGroup = root.Add<CanvasGroup>();
    Kit::Backdrop(root, ArenaPicture("battle"));

    Node& safe = Widgets::BuildSafeArea(root);
    window.upperDialoguePanel = BuildPanel(safe, "Upper", false, 440);
    window.lowerDialoguePanel = BuildPanel(safe, "Lower", true, -300);

    // The skip button and the pager share this. It refers to the window itself and not to a local,
    // so it holds for as long as the window lives.
    const auto close = [&window] { window.CloseWindow(); };
    Kit::TextButton(safe, "Skip", Kit::ButtonStyle::Quiet, "dialogue_skip", close,
                    Anchor::TopRight(220, Theme::ControlHeight).At(-Theme::Margin, -Theme::Margin));
    Widgets::BuildPager(safe, root.Add<DialogueInteractableList>(window), close,
                        Anchor::Centre(800, Theme::ButtonHeight).At(0, -780));
    return window;
}

} // namespace Kestrun
