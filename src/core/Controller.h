#pragma once

#include "core/SingleInstance.h"

namespace Kestrun::Core {

/// The base of what exists once in a scene. `Instance()` is none from the end of that scene until the next one's
/// controller is created.
template <class T>
class Controller : public SingleInstance<T> {};

} // namespace Kestrun::Core
