#pragma once

#include "content/enums/DieEnums.h"
#include "ui/windows/Window.h"

#include <map>

namespace Engine {
class Text;
} // namespace Engine

namespace Kestrun {

class TileLayoutGroup;

/// Lists which type of die is on offer on which day of the week. It shows from its creation, without asking the window
/// manager, so that it can stand over an offer's popup.
class OffersScheduleWindow final : public Window {
public:
    /// A die type's row among the weekdays, and its place under Sunday.
    struct OfferSchedule {
        Ref<Node> parent;
        Ref<Text> dayLabel;
        Ref<Node> categoryInSunday;
    };

    OffersScheduleWindow() : Window(WindowPriority::OffersSchedule) {}

    void Init();

    std::map<DieType, OfferSchedule> offerSchedules;
    Ref<TileLayoutGroup> offerScheduleLayoutGroup;
    Ref<TileLayoutGroup> sundayCategoryLayoutGroup;

private:
    void OnEnable() override;
};

} // namespace Kestrun
