/*
 * Makes its change on construction and stores the reverse as a function for the destructor,
 * through a reference that is tested first.
 */
#include "engine/routines/WhileRunning.h"

namespace Engine {

WhileRunning::WhileRunning(bool& flag, const Tracked& owner)
    : undo([target = Ref<bool>(flag, owner)] {
          if (target)
              *target = false;
      }) {
    flag = true;
}

WhileRunning::WhileRunning(int& counter, const Tracked& owner)
    : undo([target = Ref<int>(counter, owner)] {
          if (target)
              --*target;
      }) {
    ++counter;
}

WhileRunning::WhileRunning(std::function<void()> undo) : undo(std::move(undo)) {}

WhileRunning::~WhileRunning() {
    // Calling an empty function would throw.
    if (undo)
        undo();
}

} // namespace Engine
