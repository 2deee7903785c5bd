#pragma once

namespace Kestrun::Gameplay {

/// A change that has been made to one number. A loss is negative.
struct ValueChangeInfo {
    int initialValue = 0;
    int valueChange = 0;

    bool operator==(const ValueChangeInfo&) const = default;
};

} // namespace Kestrun::Gameplay
