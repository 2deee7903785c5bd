#include "core/ITutorialStatus.h"

namespace Kestrun {
namespace {

class NoTutorials final : public ITutorialStatus {
public:
    bool Finished() const override { return true; }
    bool InProgress() const override { return false; }
    bool SpellsUnlocked() const override { return true; }
};

const NoTutorials noTutorials;
AppWide<Ref<const ITutorialStatus>> registered;

} // namespace

void ITutorialStatus::Register(Ref<const ITutorialStatus> status) {
    *registered = std::move(status);
}

const ITutorialStatus& TutorialStatus() {
    const ITutorialStatus* status = *registered;
    // Looked up on each call, so a later `Register` changes the answer.
    return status ? *status : noTutorials;
}

} // namespace Kestrun
