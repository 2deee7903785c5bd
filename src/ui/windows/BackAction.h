#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// Takes the back key while it is enabled and no window wants the key. It is mute during a tutorial.
class BackAction final : public Component {
public:
    explicit BackAction(int priority = 0) : priority(priority) {}

    Event<> onBackPress;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Only the highest gets the key.
    int priority;
};

} // namespace Kestrun
