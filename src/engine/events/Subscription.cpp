#include "engine/events/Subscription.h"

namespace Engine {

void Subscriptions::Clear() {
    first.Reset();
    holdsFirst = false;
    more.clear();
}

} // namespace Engine
