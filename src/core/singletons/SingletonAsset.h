#pragma once

#include "utility/Prelude.h"

#include <vector>

namespace Havlo {

/// An asset of which the first one loaded is the instance. When none is loaded, a blank one stands in.
template <class T>
class SingletonAsset : public Tracked {
public:
    static T& Instance() {
        std::erase(*loaded, nullptr);
        return loaded->empty() ? *blank : static_cast<T&>(*loaded->front());
    }

protected:
    SingletonAsset() { loaded->emplace_back(*this); }

private:
    static inline AppWide<std::vector<Ref<SingletonAsset>>> loaded;
    static inline AppWide<T> blank;
};

} // namespace Havlo
