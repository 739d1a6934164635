// One world's page of the adventure map: its milestones along a drawn path, and on the player's own world the hero
// walking to the stage reached.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Skeleton;
class Text;
class UIAdventureItem;
class UIBezierPath;

// XML: World, the page's world number; the paths PathRewardItem and PathHero in the page's space; StageTag, the
// current stage's label beside the hero.
class UIAdventureMapFrame final : public Component {
public:
    void OnEnter(int world);
    void SetActive(bool active);
    bool IsFocus(int world) const { return world == World; }
    // The hero marker, shown only on the page of the current world.
    Node* Hero() const;
    /// The page's farthest milestone; null on a page without any.
    UIAdventureItem* LastItem() const { return AdventureItemList.empty() ? nullptr : AdventureItemList.back().Get(); }

private:
    void Bind(Binder& bind) override;
    void Awake() override;
    void PlaceItems();
    Routine CorCharacterMove();
    void PlaceStageTag();

    int World = 0;
    Ref<Node> GoRiver, OffsetItem, OffsetHero, StageTag;
    Ref<Skeleton> ImageHero;
    Ref<UIBezierPath> PathHero, PathRewardItem;
    Ref<Text> TextCurrentStage;
    std::vector<Ref<UIAdventureItem>> AdventureItemList;
};
