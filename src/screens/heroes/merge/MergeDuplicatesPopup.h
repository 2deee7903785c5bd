#pragma once

#include "content/ContentHeroes.h"
#include "utility/Prelude.h"

#include <vector>

namespace Engine {
class Button;
}

namespace Kestrun {

class MergeRow;

/// Turns a hero's copies into fewer of the next duplicate tier. It is a panel over the hero's details, and no window.
class MergeDuplicatesPopup final : public Component {
public:
    void Open(const ContentHeroes::ParsedHero& hero);
    void Close();
    bool IsOpen() const { return GetNode().IsActiveSelf(); }
    void Refresh() const;

    // For tutorials.
    void LockCloseBtn() const { SetCloseLocked(true); }
    void UnlockCloseBtn() const { SetCloseLocked(false); }

    Event<> OnMerge;
    Event<> OnOpen;
    Event<> OnClose;

    /// The first takes copies of duplicate tier 1, the second those of tier 2, and so on.
    std::vector<Ref<MergeRow>> mergeRows;
    Ref<Node> closeBtnLock;
    Ref<Button> closeBtn;
    Ref<Button> bigCloseBtn;

private:
    void OnCreate() override;

    void SetCloseLocked(bool locked) const;
};

} // namespace Kestrun
