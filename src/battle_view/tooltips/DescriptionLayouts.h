#pragma once

#include "battle_view/tooltips/DieActionDescription.h"
#include "battle_view/tooltips/DieSideDescription.h"
#include "battle_view/tooltips/EffectDescription.h"
#include "battle_view/tooltips/ExtendedDieSideDescription.h"
#include "ui/kit/Arrangement.h"

#include <string>

// Each block is by default as wide as its parent and as high as its texts. Touches pass through them.
namespace Kestrun {

/// An icon beside a name and an explanation.
EffectDescription& BuildEffectDescription(Node& parent);
/// A smaller one without the name.
EffectDescription& BuildBriefEffectDescription(Node& parent);

DieActionDescription& BuildDieActionDescription(Node& parent, std::string name);

/// It has no `costText`: point that at a label of your own if you want one.
DieSideDescription& BuildDieSideDescription(Node& parent, std::string name, const Kit::Place& place = {});

/// A hollow with the face, the number and the cost at its left. It wants a width of 700 or more.
ExtendedDieSideDescription& BuildExtendedDieSideDescription(Node& parent, std::string name,
                                                            const Kit::Place& place = {}, float faceSize = 128.f);

} // namespace Kestrun
