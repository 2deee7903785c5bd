#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Kestrun {

/// Adds rows to a column that grows upward until each tier has one, named like "Tier3".
template <class Row>
void GrowTierRows(std::vector<Ref<Row>>& rows, int lowestTier, int highestTier, const Template<Row>& rowTemplate,
                  Node& column) {
    for (int tier = lowestTier + static_cast<int>(rows.size()); tier <= highestTier; ++tier)
        rows.emplace_back(rowTemplate.Instantiate(column))->GetNode().SetName(fmt::format("Tier{}", tier));
}

} // namespace Kestrun
