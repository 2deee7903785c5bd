/*
 * Ends all held subscriptions, those in `more` through their destructors.
 */
#include "engine/events/Subscription.h"

namespace Engine {

void Subscriptions::Drop() {
    first.Reset();
    holdsFirst = false;
    more.clear();
}

} // namespace Engine
