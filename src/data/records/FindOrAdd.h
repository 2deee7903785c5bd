#pragma once

#include "utility/collections/Collections.h"

#include <deque>

namespace Kestrun {

/// The first record with that id, or a new one made from the id and appended. Save records are kept in deques so that
/// appending never moves those that the managers already hold.
template <class Record, class Id, class IdOf>
Record& FindOrAdd(std::deque<Record>& records, const Id& id, IdOf idOf) {
    Record* found = FindBy(records, idOf, id);
    return found ? *found : records.emplace_back(id);
}

} // namespace Kestrun
