#pragma once

#include "shop/view/tiles/ShopLabelItem.h"

#include <memory>

namespace Engine {
class Button;
} // namespace Engine

namespace Kestrun {

class ShopItemContent;

/// A tile of the shop. It shows a `ShopItemContent`, keeps its button up to date and hands it the click.
class ShopItemView final : public ShopLabelItem {
public:
    /// May be called again at any time, also during a click. The tile's listener goes to the end of the button's.
    void Init(std::shared_ptr<const ShopItemContent> content);
    /// Shows the bound content's timer and ribbon as binding it does, and keeps it up to date, but leaves its texts,
    /// picture, listener and button alone: for a tile bound while its page was hidden, which then put back what was
    /// shown, and whose button is redrawn next.
    void ShowContent();
    const std::shared_ptr<const ShopItemContent>& Content() const { return shopItemContent; }
    /// Leaves a locked tile as it is, and one that is waking with its page, which draws its button as it wakes.
    void RefreshButton() const;
    void SetBuyBttnInteractable(bool interactable) const;
    /// An unlocked button can be pressed, whatever it costs, until its next refresh.
    void ToggleButtonLock(bool shouldLock);

    Ref<Image> itemImage;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Button> buyBttn;
    Ref<Text> buyBttnText;
    /// None on a tile whose goods are never free.
    Ref<Node> timerObj;
    Ref<Text> timerText;

private:
    void OnEnable() override { StartRefreshing(); }
    void OnDisable() override { refreshing.Stop(); }

    void OnBuyClicked() const;
    void StartRefreshing();
    Routine RefreshRoutine();
    void RefreshTimer() const;

    std::shared_ptr<const ShopItemContent> shopItemContent;
    Subscription clicks;
    RoutineHandle refreshing;
    bool isLock = false;
};

} // namespace Kestrun
