/*
 * Keeps a list of places, each of which pairs an enemy's card with the holder of its dice slots,
 * and creates and removes cards, holders and slots through it. The list follows the order of the
 * enemies, while the two containers may also hold nodes that are on their way out, so an enemy is
 * looked up in the list and not by child index. Creating an enemy or destroying its slots moves
 * the other holders, and so starts PositionDiceRoutine, which brings the dice after them once the
 * layout has settled.
 */
#include "battle_view/hud/GameplayEnemiesUI.h"

#include "battle/enemies/EnemyEntity.h"
#include "battle_view/BattleMetrics.h"
#include "battle_view/cards/GameplayEnemyView.h"
#include "battle_view/dice/DieSlotViews.h"
#include "engine/widgets/layout/LayoutElement.h"
#include "engine/widgets/layout/LinearLayoutGroup.h"

#include <algorithm>

namespace Kestrun::Gameplay {

namespace {

// Destroyed children stay in the list for a while, marked as doomed; that is why the loop may walk
// it, and why PositionDiceRoutine has to wait.
void DestroyChildren(const Node& parent) {
    for (const auto& child : parent.Children())
        child->Destroy();
}

void PlayEntrance(Node& card) {
    constexpr float StartScale = 0.7f;
    constexpr float Seconds = 0.3f;
    card.SetScale(StartScale);
    // OutBack carries the scale a little past 1 before it settles there.
    Tween::Scale(card, 1.f, Seconds).SetEase(Ease::OutBack);
}

} // namespace

GameplayEnemyView* GameplayEnemiesUI::ViewOf(const GameplayEntity& enemy) const {
    const Place* place = PlaceOf(enemy);
    return place ? place->view.Get() : nullptr;
}

std::vector<GameplayEnemyView*> GameplayEnemiesUI::EnemyViews() const {
    std::vector<GameplayEnemyView*> views;
    views.reserve(places.size());
    for (const Place& place : places)
        views.push_back(place.view.Get());
    return views;
}

GameplayEnemyView& GameplayEnemiesUI::CreateEnemyView(EnemyEntity& enemy, int index) {
    auto& view = (enemy.IsBoss() ? enemyBossViewPrefab : enemyViewPrefab).Instantiate(*enemyViewsContainer);
    // PlaceOf knows a card by its entity, so the entity must be set before the card goes into
    // `places`.
    view.AssignEntity(enemy);
    Node& holder = enemyDiceSlotsHolderPrefab.Instantiate(*dieSlotViewsContainer);
    // Under a boss's wide card.
    if (enemy.IsBoss())
        holder.SetWidth(BattleMetrics::BossWidth);

    // begin() + index is formed only for 0 up to the size. With three places, -1 or 4 takes end()
    // instead.
    const auto next = index < 0 || index > std::ssize(places) ? places.end() : places.begin() + index;
    // Dying cards are still in the row, so an enemy's index is not that of its card.
    if (next != places.end()) {
        // Each takes the child index of the neighbour that it is to precede, read in its own
        // container, as the two may hold different numbers of leftovers.
        view.GetNode().SetSiblingIndex(next->view->GetNode().SiblingIndex());
        holder.SetSiblingIndex(next->holder->SiblingIndex());
    }
    // The insertion may move the whole vector, so `next` and any pointer got from PlaceOf are no
    // longer valid after it.
    places.insert(next, {view, holder});

    Layout::Flush();
    for (const auto& die : enemy.AssignedDice())
        CreateDieSlotView(*die, holder);
    StartRoutine(PositionDiceRoutine());
    PlayEntrance(view.GetNode());
    return view;
}

Routine GameplayEnemiesUI::PositionDiceRoutine() {
    // A frame, and then until what goes has gone: by then the layout has given every holder and slot its place.
    co_await WaitUntil([this] {
        // Holders and slots are both checked, because a reviving enemy loses its slots but keeps
        // its holder. The slots are collected anew at each check, since some may have gone in
        // between.
        const auto slots = dieSlotViewsContainer->GetAllInChildren<EnemyDieSlotView>();
        return std::ranges::none_of(dieSlotViewsContainer->Children(), &Node::IsDoomed, &std::unique_ptr<Node>::get) &&
               std::ranges::none_of(slots, [](const EnemyDieSlotView* slot) { return slot->GetNode().IsDoomed(); });
    });
    for (auto* slot : dieSlotViewsContainer->GetAllInChildren<EnemyDieSlotView>())
        slot->SetDieSlotPosition();
}

// The index is a child index in the container, not one in `places`, and no place is recorded.
// ClearEmptyDiceViewsHolders therefore counts this holder as nobody's and removes it if it is
// still empty.
Node& GameplayEnemiesUI::CreateDiceSlotsHolder(const GameplayEnemyView& view, int index) {
    constexpr float SlotSpacing = 40.f;
    constexpr float PreferredWidth = 270.f;
    Node& holder = dieSlotViewsContainer->AddChild("DiceSlotsHolder", Anchor::Centre(0.f, 0.f));
    holder.SetSiblingIndex(index);
    holder.SetSize(view.GetNode().Size());
    auto& row = holder.Add<HorizontalLayoutGroup>();
    row.alignment = ChildAlignment::MiddleCentre;
    row.spacing = SlotSpacing;
    holder.Add<LayoutElement>().SetPreferredWidth(PreferredWidth);
    return holder;
}

void GameplayEnemiesUI::CreateDieSlotView(GameplayDie& die, Node& holder) {
    enemyDieSlotViewPrefab.Instantiate(holder).AssignDie(die);
}

void GameplayEnemiesUI::DestroyEnemyDieSlotViews(const EnemyEntity& enemy) {
    const Place* place = PlaceOf(enemy);
    // Covers an enemy outside the row, a holder that has gone, and one without slots, which stays
    // as it is.
    if (!place || !place->holder || place->holder->ChildCount() == 0)
        return;
    DestroyChildren(*place->holder);
    // A reviving enemy's card stays in the row, face down, and its empty holder keeps the dice of the others under
    // their own cards.
    if (!enemy.IsReviving())
        place->holder->Destroy();
    StartRoutine(PositionDiceRoutine());
}

void GameplayEnemiesUI::DestroyEnemyView(const EnemyEntity& enemy, bool deathAnimation) {
    const Place place = TakePlace(enemy);
    // DestroyEnemyDieSlotViews may have doomed the holder already while the place still referred
    // to it.
    if (place.holder && !place.holder->IsDoomed()) {
        place.holder->Destroy();
        StartRoutine(PositionDiceRoutine());
    }
    if (!place.view)
        return;
    if (deathAnimation) {
        // The others close up beneath it while it flies off, in step with the holders under them.
        place.view->GetNode().GetOrAdd<LayoutElement>().SetIgnored();
        place.view->GetNode().SetAsLastSibling();
        place.view->DoDeathAnimation();
    } else {
        place.view->GetNode().Destroy();
    }
}

// The successor's card must be in the row before this is called. The old enemy leaves `places` in
// any case, even when a missing card ends the method early. Its holder is not destroyed here; with
// no place to own it, ClearEmptyDiceViewsHolders can take it once it is empty.
void GameplayEnemiesUI::TransformEnemyView(const EnemyEntity& old, const EnemyEntity& successor) {
    const Place place = TakePlace(old);
    const Ref<GameplayEnemyView> next = ViewOf(successor);
    if (!place.view || !next)
        return;
    place.view->GetNode().GetOrAdd<LayoutElement>().SetIgnored();

    // Brings the entrance begun by CreateEnemyView to its end, so that its scaling does not run on
    // into the turn.
    Tween::CompleteAll(next->GetNode());
    next->Refresh();
    next->TurnTo90();
    // Runs when the old card is edge-on, after this method has returned. The Refs are therefore
    // captured by value, and the successor is tested again, as it may have gone meanwhile.
    place.view->DoTurnOver([previous = place.view, next] {
        previous->GetNode().Destroy();
        if (next)
            next->DoTurnFrom90();
    });
}

void GameplayEnemiesUI::ClearViews() {
    DestroyChildren(*enemyViewsContainer);
    DestroyChildren(*dieSlotViewsContainer);
    places.clear();
}

void GameplayEnemiesUI::ClearEmptyDiceViewsHolders() {
    for (const auto& holder : dieSlotViewsContainer->Children()) {
        // An empty holder with an owner must stay: cards and holders are lined up by the same
        // rule, and one holder fewer would shift the rest from under their cards.
        const auto owns = [&holder](const Place& place) { return place.holder == holder.get(); };
        if (holder->ChildCount() == 0 && std::ranges::none_of(places, owns))
            holder->Destroy();
    }
}

// Compares addresses, so it finds this very enemy and not one like it. The result points into
// `places` and holds only until something is inserted or erased. Every place needs a living card,
// since the entity is read through it.
const GameplayEnemiesUI::Place* GameplayEnemiesUI::PlaceOf(const GameplayEntity& enemy) const {
    const auto place =
        std::ranges::find(places, &enemy, [](const Place& each) { return each.view->AssignedEntity().Get(); });
    return place == places.end() ? nullptr : &*place;
}

GameplayEnemiesUI::Place GameplayEnemiesUI::TakePlace(const EnemyEntity& enemy) {
    const Place* found = PlaceOf(enemy);
    if (!found)
        return {};
    // Copied before the erase, which moves the later places down over it. An enemy that is not
    // found yields empty Refs, and the callers test for those.
    Place place = *found;
    places.erase(places.begin() + (found - places.data()));
    return place;
}

} // namespace Kestrun::Gameplay
