#pragma once

#include "screens/summary/SummaryUI.h"

namespace Kestrun {

/// What a tutorial may do to the summary.
class SummaryTutorial final : public Component {
public:
    Event<>& OnClose() const { return summaryUI->OnClose; }
    void ShowFirstRewardTutHand() const { firstRewardTutHand->SetActive(true); }
    void HideFirstRewardTutHand() const { firstRewardTutHand->SetActive(false); }

    Ref<SummaryUI> summaryUI;
    Ref<Node> firstRewardTutHand;

private:
    void OnCreate() override;
};

} // namespace Kestrun
