#pragma once

#include "shop/offers/SpecialOffer.h"
#include "utility/Prelude.h"

#include <vector>

namespace Kestrun::UI::MainMenu::SpecialOffers {

class BaseSpecialOfferDisplay;

/// An area of the shop page that follows the special offers while it is shown.
class OffersGrid : public Component {
public:
    virtual void Refresh() = 0;

    Ref<Node> displayParent;

protected:
    /// The refresh at the end of the first frame. By default it is a refresh like any other.
    virtual void RefreshAtFirstFrameEnd() { Refresh(); }

private:
    void OnEnable() final;
    void OnLateUpdate() final;

    /// It refreshes once more at the end of its first frame, when the page has been laid out.
    bool refreshed = false;
};

/// An area with a card for each of a list of offers. Cards are made as they are needed, and then used again.
class OffersListGrid : public OffersGrid {
public:
    void Refresh() final;
    /// Makes one more of the cards that the offers need, hidden, so that the area's first showing finds them made.
    /// Returns whether it made one.
    bool MakeCardAhead();
    /// Fills one more of the cards made ahead with the offer that it is to show, until the area first shows, so
    /// that its texts can be typeset before then, and makes its first sparkle. An offer that has run out is left for
    /// the area, which reports it. Returns whether it filled one.
    bool FillCardAhead();
    /// While the page is hidden and the area has never shown, shows the cards that the offers need, as its first
    /// showing will, so that the page can be laid out ahead. The caller puts back which nodes are active.
    void ShowCardsAhead();
    /// Then arranges them, in the room that laying the page out has given the area. When the area first shows the
    /// same offers in the same order, its refresh on showing finds them arranged, and leaves laying the page out and
    /// arranging them to its refresh at the end of that frame.
    void ArrangeAhead();

    Template<BaseSpecialOfferDisplay> displayPrefab;

private:
    void RefreshAtFirstFrameEnd() final;
    virtual std::vector<Ref<SpecialOffer>> OrderedOffers() const = 0;
    virtual void ArrangeCards() const = 0;
    bool ArrangedAheadFor(const std::vector<Ref<SpecialOffer>>& offers) const;

    std::vector<Ref<BaseSpecialOfferDisplay>> displays;
    /// The last so many of `displays`, made ahead and never shown yet.
    std::size_t cardsAhead = 0;
    /// So many of the first cards have been filled ahead; none once the area has shown.
    std::size_t cardsFilled = 0;
    /// The offers whose cards were arranged ahead, in their order.
    std::vector<Ref<SpecialOffer>> arrangedAhead;
    /// The last refresh was the area's first showing, and found its cards arranged ahead.
    bool foundArranged = false;
    bool shown = false;
};

} // namespace Kestrun::UI::MainMenu::SpecialOffers
