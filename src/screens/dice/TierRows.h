#pragma once

#include "utility/Prelude.h"

#include <utility>
#include <vector>

namespace Kestrun {

/// Makes rows in a column until there are so many. The list runs from the bottom of the column to its top.
template <class Row>
void GrowTierRows(std::vector<Ref<Row>>& rows, int count, const Template<Row>& rowTemplate, Node& column) {
    while (std::ssize(rows) < count)
        rows.emplace(rows.begin(), rowTemplate.Instantiate(column));
}

} // namespace Kestrun
