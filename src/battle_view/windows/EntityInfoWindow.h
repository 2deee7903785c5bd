/*
 * Declares the combatant window and the adapter through which a pager drives it. The window keeps
 * its subjects behind IEntityCollection, so paging works by index and needs no knowledge of
 * whether they are records, heroes or enemies. A step runs from the adapter's ShowObject through
 * the window to the collection, which calls back into one of the private Show methods. That method
 * ends by raising OnEntityChanged, the event that the adapter offers as OnListChanged.
 */
#pragma once

#include "battle/BattleFwd.h"
#include "battle_view/windows/EntityCollection.h"
#include "content/ContentHeroes.h"
#include "ui/widgets/InteractableList.h"
#include "ui/windows/Window.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Text;
}

namespace Kestrun {

class EffectDescription;
class HeroData;
class ItemView;
class ObjectSelection;

/// A combatant's figures, passive ability and status effects, with a pager over the enemies. In the menu it shows the
/// figures of a hero's tier.
class EntityInfoWindow final : public Window {
public:
    EntityInfoWindow() : Window(WindowPriority::EntityInfo) {}

    void Init(const ContentHeroes::ParsedHero& hero);
    void Init(HeroEntity& hero);
    void Init(const std::vector<Ref<EnemyEntity>>& enemies, EnemyEntity& selected);

    // Needs an Init to have run, as do the two getters below. An index outside the list throws,
    // since the collection reads it with at.
    void ShowEntity(int index) { entityCollection->Show(index); }
    int GetEntitiesCount() const { return entityCollection->GetEntitiesCount(); }
    int GetSelectedEntityIndex() const { return entityCollection->GetSelectedEntityIndex(); }

    /// After every fill.
    Event<> OnEntityChanged;

    Ref<Text> entityName;
    Ref<ItemView> entityView;
    Ref<Text> healthValue;
    Ref<Text> staminaValue;
    Ref<Text> manaValue;
    std::vector<Ref<Node>> manaSectionObjects;
    Ref<Node> effectsDescriptionsParent;
    Template<EffectDescription> effectDescriptionPrefab;
    Template<Node> dividerPrefab;
    Ref<ObjectSelection> pager;

private:
    void OnLateUpdate() override;

    // Entity is the type that the show method takes and Handle the pointer or Ref that is stored;
    // dereferencing a Handle must give something that binds to Entity.
    template <class Handle, class Entity>
    void Open(std::vector<Handle> entities, const Handle& selected, void (EntityInfoWindow::*show)(const Entity&));
    void ShowHeroData(const HeroData& record);
    void ShowHeroEntity(const HeroEntity& hero);
    void ShowEnemyEntity(const EnemyEntity& enemy);
    void ShowEntity(const GameplayEntity& entity);
    EffectDescription& CreateEffectDesc();
    void ClearEffects();
    void ShowMana(std::string text);
    void HideMana();

    // Null until the first Init, and replaced as a whole by each later one.
    std::unique_ptr<IEntityCollection> entityCollection;
    /// The rows and the dividers between them.
    std::vector<Ref<Node>> effectNodes;
};

/// The combatant window as its pager sees it.
class EntityInfoInteractableList final : public InteractableList {
public:
    explicit EntityInfoInteractableList(EntityInfoWindow& window) : entityInfoPopup(window) {}

    int GetCurrentObjectIndex() const override { return entityInfoPopup->GetSelectedEntityIndex(); }
    int GetObjectCount() const override { return entityInfoPopup->GetEntitiesCount(); }
    void ShowObject(int index) override { entityInfoPopup->ShowEntity(index); }
    // Also raised by the first fill, not just by a step of the pager.
    Event<>& OnListChanged() override { return entityInfoPopup->OnEntityChanged; }

private:
    Ref<EntityInfoWindow> entityInfoPopup;
};

} // namespace Kestrun
