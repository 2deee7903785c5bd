#pragma once

#include "utility/Prelude.h"

namespace Kestrun {

/// What rules and screens ask of the tutorials: `TutorialStatus().InProgress()`.
class ITutorialStatus {
public:
    virtual ~ITutorialStatus() = default;

    /// Every tutorial is completed, or they are skipped.
    virtual bool Finished() const = 0;
    virtual bool InProgress() const = 0;
    virtual bool SpellsUnlocked() const = 0;

    /// Raised with `InProgress()` when a tutorial starts or completes, and when tutorials are switched off.
    static inline AppEvent<bool> OnInProgressChanged;

    /// The tutorials answer from then on, for as long as they live: `Register({*this, *this})`.
    static void Register(Ref<const ITutorialStatus> status);
};

/// Where no tutorials are registered they count as finished, with everything unlocked.
const ITutorialStatus& TutorialStatus();

} // namespace Kestrun
