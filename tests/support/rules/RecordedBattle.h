#pragma once

#include "battle/presentation/IBattleHost.h"
#include "battle/presentation/IBattleView.h"
#include "battle/previews/ActionResult.h"
#include "battle/targets/Target.h"

#include <optional>
#include <string>
#include <vector>

namespace Kestrun {

/// A battle's view and host that show nothing, and keep what a test may want to ask about.
class RecordedBattle final : public Component, public IBattleView, public IBattleHost {
public:
    bool spellsUnlocked = true;
    bool paused = false;
    /// A dialogue lasts for as long as this is set.
    bool dialogueOpen = false;

    std::vector<BannerKind> banners;
    std::vector<int> reviveCounters;
    std::vector<Target> highlighted;
    std::optional<ActionResult> preview;
    Ref<GameplayDie> draggedDie;
    std::vector<std::string> analyticsEvents;
    bool revealed = false;
    int menuLoads = 0;

    void Reveal() override { revealed = true; }
    void Banner(BannerKind kind) override { banners.push_back(kind); }
    void ReviveCounter(EnemyEntity&, int roundsLeft) override { reviveCounters.push_back(roundsLeft); }
    void DieDragging(GameplayDie& die, bool on) override;
    void SetHighlighted(const Target& target, bool on) override;
    void ShowPreview(const ActionResult& result) override { preview = result; }
    void HidePreview() override { preview.reset(); }

    bool SpellsUnlocked() const override { return spellsUnlocked; }
    bool IsPaused() const override { return paused; }
    Routine ShowDialogue(DialogueTrigger trigger) override;
    void SendEvent(std::string_view name) override { analyticsEvents.emplace_back(name); }
    void LoadMenu() override { ++menuLoads; }
};

} // namespace Kestrun
