/*
 * Passes the screen's height over its width to the curve, so a screen 1920 wide and 1080 high
 * gives 0.5625. The node must already hold a `CanvasScaler` at creation.
 */
#include "ui/widgets/screen/CanvasScalerHelper.h"

#include "engine/widgets/graphics/CanvasScaler.h"

namespace Kestrun {

void CanvasScalerHelper::AdjustRatioMatch() const {
    CanvasScaler& scaler = *GetNode().Get<CanvasScaler>();
    if (scaler.MatchMode() == ScreenMatchMode::MatchWidthOrHeight)
        scaler.SetMatchWidthOrHeight(ratioMatchCurve(Screen::Size().y / Screen::Size().x));
}

} // namespace Kestrun
