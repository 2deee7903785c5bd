/*
 * Keeps two lists, the requested windows and the open ones, and derives the fade, the touch
 * blocker and the canvas settings from the window opened last. A request enters the queue and
 * opens at once if it is additive or nothing is open; otherwise it waits there. When a window
 * closes or is found destroyed, it leaves both lists, and the stage then passes to the newest
 * window still open, to the front of the queue, or to nobody.
 */
#include "ui/windows/WindowManager.h"

#include "core/SceneManagerHelper.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/graphics/Image.h"
#include "ui/widgets/screen/CanvasScalerHelper.h"

#include <algorithm>
#include <ranges>

namespace Kestrun {
namespace {

constexpr float FadeSeconds = 0.2f;
constexpr float FadeBehindOne = 150.f / 255.f;
constexpr float FadeBehindSeveral = 175.f / 255.f;

// A doomed node still resolves through its reference, so testing the reference alone would count a
// dying window as open.
bool IsGone(const Ref<Window>& window) {
    return !window || window->GetNode().IsDoomed();
}

bool IsOfClass(const Window& window, const std::type_info& type) {
    return typeid(window) == type;
}

// Going last first keeps the index right. With the node at 1 and the sibling at 4 of five
// children, the sibling drops to 3, the node takes 3 and the sibling returns to 4. Setting 4
// directly would leave the node above it.
void PlaceDirectlyBelow(Node& node, const Node& sibling) {
    node.SetAsLastSibling();
    node.SetSiblingIndex(sibling.SiblingIndex());
}

// Unscaled, so the fade also moves while game time stands still.
Tween FadeTo(const Ref<Image>& fade, float alpha) {
    Tween::KillAll(fade);
    return Tween::Fade(fade, alpha, FadeSeconds).SetEase(Ease::Linear).SetUnscaled();
}

} // namespace

void WindowManager::OnAwake() {
    lifetimeSubscriptions += SceneManagerHelper::OnLeavingScene.Subscribe([this] { CloseAllWindows(); });
    Init();
}

void WindowManager::OnUpdate() {
    if (Input::BackPressed())
        HandleBackKey();
}

void WindowManager::OnLateUpdate() {
    ForgetDestroyedWindows();
}

void WindowManager::TryToOpenWindow(Window& window) {
    // Must come first: IsWindowActive counts raw entries, so a destroyed window would keep a
    // single one waiting.
    ForgetDestroyedWindows();
    windowQueue.emplace_back(window);
    if (window.windowMode == WindowMode::Additive)
        PlaceByPriority(window);
    else if (IsWindowActive())
        return;
    Open(window);
}

void WindowManager::WindowClosed(Window& window) {
    const auto leaves = [&window](const Ref<Window>& listed) { return listed == &window || IsGone(listed); };
    std::erase_if(activeWindows, leaves);
    std::erase_if(windowQueue, leaves);
    MoveOn();
}

void WindowManager::CloseAllWindows() {
    // Otherwise the last close would open a waiting window.
    windowQueue.clear();
    // A copy, since closing a window can change the list through WindowClosed.
    const auto open = ActiveWindows();
    closingAll = true;
    for (Window* window : open | std::views::reverse)
        window->CloseWindow();
    closingAll = false;
    DiscardAllWindows();
}

void WindowManager::DiscardAllWindows() {
    // Searches the layer rather than the lists, as the queue may be cleared already and closed
    // windows may still be fading.
    for (Window* window : layer->GetAllInChildren<Window>(IncludeInactive::Yes))
        window->Discard();
    windowQueue.clear();
    activeWindows.clear();

    raycastsBlocker->SetHitTarget(false);
    Tween::KillAll(fade);
    fade->SetAlpha(0.f);
    fade->SetActive(false);
}

bool WindowManager::CloseWindow(const std::type_info& type) {
    for (Window* window : ActiveWindows()) {
        if (IsOfClass(*window, type) && !window->IsClosing()) {
            window->CloseWindow();
            return true;
        }
    }
    return false;
}

bool WindowManager::IsActiveWindow(const std::type_info& type) const {
    return std::ranges::any_of(ActiveWindows(), [&type](const Window* window) { return IsOfClass(*window, type); });
}

Window* WindowManager::CurrentActiveWindow() const {
    const auto open = ActiveWindows();
    return open.empty() ? nullptr : open.back();
}

std::vector<Window*> WindowManager::ActiveWindows() const {
    std::vector<Window*> open;
    std::ranges::remove_copy_if(activeWindows, std::back_inserter(open), IsGone);
    return open;
}

void WindowManager::Open(Window& window) {
    // Listed before the stage is set, because the fade's strength depends on the number of open
    // windows, this one included.
    activeWindows.emplace_back(window);
    SetStageFor(window);
    window.OpenWindow();
}

// Goes below the lowest of the additive windows that outrank it: priority 30 opened under 130 and
// 240 lands just below 130. With none above, or only equals, it stays where it is.
void WindowManager::PlaceByPriority(Window& window) const {
    auto above = ActiveWindows();
    std::erase_if(above, [&window](const Window* other) {
        return other->windowMode != WindowMode::Additive || other->Priority() <= window.Priority();
    });
    if (!above.empty())
        PlaceDirectlyBelow(window.GetNode(), std::ranges::min(above, {}, &Window::Priority)->GetNode());
}

void WindowManager::ForgetDestroyedWindows() {
    std::erase_if(windowQueue, IsGone);
    // Only the loss of an open window changes the stage; a lost waiting one just leaves the queue.
    if (std::erase_if(activeWindows, IsGone) > 0)
        MoveOn();
}

void WindowManager::MoveOn() {
    if (Window* current = CurrentActiveWindow()) {
        SetStageFor(*current);
    } else if (!windowQueue.empty()) {
        // With nothing open, whatever is queued is still waiting, so the front is the oldest
        // request. It stays queued until it closes.
        Open(*windowQueue.front());
    } else {
        raycastsBlocker->SetHitTarget(false);
        FadeOut();
    }
}

void WindowManager::SetStageFor(Window& window) {
    ApplyDrawingMode(window);
    raycastsBlocker->SetHitTarget(window.blockRaycasts);
    // The fade is placed after this, so with several windows open the order from below is blocker,
    // fade, window.
    PlaceDirectlyBelow(raycastsBlocker->GetNode(), window.GetNode());
    ShowFadeBehind(window);
}

void WindowManager::ApplyDrawingMode(const Window& window) const {
    // A window without a render mode keeps the one that the canvas has.
    if (window.renderMode) {
        Canvas& canvas = *layer->Get<Canvas>();
        canvas.SetRenderMode(*window.renderMode);
        canvas.SetSortingOrder(SortingOrder);
    }
    const bool expands = window.screenMatchMode == ScreenMatchMode::Expand;
    layer->Get<CanvasScaler>()->SetMatchMode(expands ? ScreenMatchMode::Expand : ScreenMatchMode::MatchWidthOrHeight);
    layer->Get<CanvasScalerHelper>()->AdjustRatioMatch();
}

void WindowManager::ShowFadeBehind(Window& window) {
    fade->SetActive(window.showFade);
    if (!window.showFade)
        return;
    if (activeWindows.size() < 2) {
        fade->GetNode().SetAsFirstSibling();
        FadeTo(fade, FadeBehindOne);
    } else {
        PlaceDirectlyBelow(fade->GetNode(), window.GetNode());
        FadeTo(fade, FadeBehindSeveral);
    }
}

void WindowManager::FadeOut() {
    FadeTo(fade, 0.f).OnComplete([this] { fade->SetActive(false); });
}

void WindowManager::SubscribeUIBackEvent(const Node& subscriber, std::function<void()> action, int priority) {
    uiBackEventList.push_back({subscriber, std::move(action), priority});
    std::ranges::stable_sort(uiBackEventList, std::greater{}, &BackSubscriber::priority);
}

void WindowManager::UnsubscribeUIBackEvent(const Node& subscriber) {
    std::erase_if(uiBackEventList, [&subscriber](const BackSubscriber& entry) { return entry.node == &subscriber; });
}

void WindowManager::HandleBackKey() {
    // A current window that does not close on the back key leaves it to the subscribers below.
    if (Window* current = CurrentActiveWindow(); current && current->closeOnBackAction) {
        current->CloseWindow();
        return;
    }
    std::erase_if(uiBackEventList, [](const BackSubscriber& entry) { return !entry.node; });
    if (uiBackEventList.empty())
        return;
    // A copy, as the action may unsubscribe itself.
    const auto action = uiBackEventList.front().action;
    action();
}

} // namespace Kestrun
