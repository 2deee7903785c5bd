/*
 * Writes the percentage and sets the label's two marks of a greater chance, the icon and the tint.
 */
#include "screens/chests/contents/ChanceBlock.h"

#include "engine/widgets/graphics/Image.h"
#include "engine/widgets/graphics/Text.h"
#include "utility/text/CompositeFormat.h"

namespace Kestrun {

void ChestPercentLabel::SetPercent(float value, bool greaterChance) {
    // 12.5 reads "12.5%", and 50 reads "50%".
    percentText->SetText(FormatNumber(value, "0.##").value() + "%");
    greaterChanceIcon->SetActive(greaterChance);
    // White takes back the tint of an earlier call.
    labelImage->SetColor(greaterChance ? greaterChanceLabelColor : Color::White());
}

} // namespace Kestrun
