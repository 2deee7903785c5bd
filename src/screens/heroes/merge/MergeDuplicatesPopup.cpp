/*
 * Hands one hero's copies to a column of merge rows, and reports a merge in any row as its own
 * event once all the rows show the new counts.
 */
#include "screens/heroes/merge/MergeDuplicatesPopup.h"

#include "data/save/GameData.h"
#include "engine/widgets/controls/Button.h"
#include "screens/heroes/merge/MergeRow.h"

namespace Kestrun {

void MergeDuplicatesPopup::OnCreate() {
    for (const auto& row : mergeRows) {
        // The merging row has refreshed itself by now, but the next row counts the copies just
        // made as its input.
        lifetimeSubscriptions += row->OnMerge.Subscribe([this] {
            Refresh();
            OnMerge.Raise();
        });
    }
}

void MergeDuplicatesPopup::Open(const ContentHeroes::ParsedHero& hero) {
    SetActive(true);
    int inputTier = 1;
    for (const auto& row : mergeRows)
        row->Set(GameData::GetHeroData(hero.heroID), inputTier++);
    OnOpen.Raise();
}

void MergeDuplicatesPopup::Close() {
    SetActive(false);
    OnClose.Raise();
}

// Needs an earlier `Open`, since a row reads through the record that `Set` gave it.
void MergeDuplicatesPopup::Refresh() const {
    for (const auto& row : mergeRows)
        row->Refresh();
}

void MergeDuplicatesPopup::SetCloseLocked(bool locked) const {
    closeBtnLock->SetActive(locked);
    closeBtn->SetInteractable(!locked);
    bigCloseBtn->SetInteractable(!locked);
}

} // namespace Kestrun
