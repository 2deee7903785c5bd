#pragma once

#include "ui/windows/Window.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

/// The box in which a tutorial speaks. It fades in and out, and leaves the screen around it free to be touched.
class TutorialHintWindow final : public Window {
public:
    TutorialHintWindow() : Window(WindowPriority::TutorialHint) {}

    void Init(const std::string& hintTextID, bool showOnTop, bool withFade, bool showConfirmBttn,
              std::function<void()> confirmBttnAction, bool shadowLock, const std::vector<std::string>& descParams);
    void SetHintText(const std::string& textTranslationID, const std::vector<std::string>& descParams = {});
    void SetHindPosition(bool showOnTop);

    Ref<Node> hintBoxRect;
    Ref<CanvasGroup> hintBoxCanvas;
    Ref<Text> hintText;
    Ref<Button> hintConfirmButton;
    Ref<Image> shadowTop;
    Ref<Image> shadowBot;
    Anchor placeOnTop;
    Anchor placeAtBottom;

private:
    void OnOpened() override;
    void OnClosing() override;
};

} // namespace Kestrun
