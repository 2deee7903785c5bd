#pragma once

#include "data/dice/Die.h"

#include <functional>
#include <vector>

namespace Engine {
class Button;
class Image;
class Text;
} // namespace Engine

namespace Kestrun {

class DieSideView;

/// A cell of the upgrade grid: the side that one tier offers for one face, its price, and the line down to the cell
/// below. Lines are filled from the bottom up to the face's best bought side, also through empty cells.
class DieGridSide final : public Component {
public:
    using ShowDetails = std::function<void(DieGridSide&)>;

    /// Raised with a cell whose side has just been bought.
    static inline AppEvent<const DieGridSide&> SideAnimEvent;

    void Init(Die& shownDie, const Die::Side& side, int tier);
    void SetEmpty();
    void SetPrev(DieGridSide& below) { prev = below; }
    void SetShowDetailsAction(ShowDetails action) { showDetails = std::move(action); }
    void Refresh();
    void RefreshFocus();
    void SetLine(bool active, DieType dieType);

    /// Checks only the price; the button's state enforces the rest.
    void TryBuy();
    void SeeDetails();

    Button& GetBuyButton() const { return *buyButton; }
    /// These three are for a cell that is not empty.
    const Die& ShownDie() const { return *die; }
    const Die::Side& SideContent() const { return sideContent; }
    int DieTier() const { return dieTier; }

    /// From the next `Refresh` on, the side is free and can be bought whatever the die's state.
    bool isTutorial = false;

    Ref<Node> dieGroup;
    Ref<DieSideView> sideView;
    /// Marks a side that a higher tier's has replaced.
    Ref<Node> oldGroup;
    Ref<Button> detailsButton;
    Ref<Node> focusGroup;
    Ref<Node> numberGroup;
    Ref<Text> numberLabel;
    Ref<Node> buyGroup;
    Ref<Button> buyButton;
    Ref<Text> buyLabel;
    Ref<Node> lineGroup;
    Ref<Image> lineFill;
    /// By die type.
    std::vector<Color> lineActive;
    Color lineInactive;

private:
    struct UpgradePayData {
        int requiredExp = 0;
        int dieExpToUse = 0;

        static UpgradePayData Calculate(const Die& die, int dieTier, bool isTutorial);
    };

    void OnEnable() override;
    void OnUpdate() override;

    int Face() const { return static_cast<int>(sideContent.dieSideID); }
    void RefreshPrice();
    void StartLineAnimation();

    Ref<Die> die;
    int dieTier = 0;
    Die::Side sideContent;
    /// The cell below; none in tier 0.
    Ref<DieGridSide> prev;
    bool lineFilled = false;
    ShowDetails showDetails;

    /// The cells whose lines fill after a purchase, from this one down, and how many of them are still to fill.
    std::vector<Ref<DieGridSide>> animLinks;
    float anim = 0.f;
};

} // namespace Kestrun
