#pragma once

#include "core/SingleInstance.h"

namespace Kestrun::Core {

/// The base of the services that last for the whole run. The first scene creates them, and the start-up loader calls
/// their `Init` in a fixed order; no manager creates or initialises another.
template <class T>
class Manager : public SingleInstance<T> {
public:
    /// An override calls this one once the manager is ready, which may be in a later frame.
    virtual void Init() { initialized = true; }
    bool IsInitialized() const { return initialized; }

private:
    bool initialized = false;
};

} // namespace Kestrun::Core
