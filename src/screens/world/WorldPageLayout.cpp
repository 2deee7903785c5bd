/*
 * Assembles the world page by building its four panels and storing each in the screen that
 * switches between them.
 */
#include "screens/world/WorldPageLayout.h"

#include "screens/equipment/EquipmentLayout.h"
#include "screens/summary/SummaryLayout.h"
#include "screens/world/map/LevelMapLayout.h"
#include "screens/world/selection/WorldSelectionLayout.h"
#include "ui/menu/MenuPageLayout.h"

namespace Kestrun {

WorldScreen& BuildWorldPage(Node& pages) {
    auto& page = BuildMenuPage<WorldScreen>(pages, "WorldPage");
    page.canBeReopened = true;
    // WorldScreen uses these four references unchecked, so all must be set before it opens.
    page.worldSelection = BuildWorldSelection(page.GetNode());
    page.levelSelection = BuildLevelMap(page);
    page.battleEquipmentSelection = BuildEquipmentSelection(page);
    page.summaryUI = BuildSummary(page);
    return page;
}

} // namespace Kestrun
