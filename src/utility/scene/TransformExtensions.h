#pragma once

#include "utility/Prelude.h"

namespace Utility::Extensions::TransformExtensions {

/// Dooms all but the first `skipCount` children. They are still counted until the end of the frame.
void DestroyAllChildren(Node& parent, int skipCount = 0);
void DestroyImmediateAllChildren(Node& parent);

/// Moves the anchors onto the node's corners, so that it keeps its share of the parent from then on.
void MoveAnchorsToOffset(Node& node);

} // namespace Utility::Extensions::TransformExtensions
