/*
 * Shows or hides a tile's ribbon. The picture is chosen by searching the translation id, not the
 * translated text, and an id with neither known part keeps the picture already shown.
 */
#include "shop/view/tiles/ShopLabelItem.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "localization/LocalizationManager.h"

namespace Kestrun {

void ShopLabelItem::RefreshLabel(std::string_view label) const {
    if (!offerLabelImage)
        return;
    offerLabelImage->SetActive(!label.empty());
    if (label.empty())
        return;

    labelText->SetText(Translate(label));
    if (label.find("most_popular") != std::string_view::npos)
        offerLabelImage->SetSprite(offerSprites[1]);
    else if (label.find("best_offer") != std::string_view::npos)
        offerLabelImage->SetSprite(offerSprites[0]);
}

} // namespace Kestrun
