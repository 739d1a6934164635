// A machine that holds an item ready and puts it on each hero, at the events of its clip. The helmet machine also
// settles the hero's stats and courage.
#pragma once

#include <string_view>
#include <vector>

#include "factory/line/BaseFactoryLineZone.h"

class Image;
struct TableItem_ResourceData;

// XML: Center, which holds a single item, and Left and Right, which hold a pair.
class FactoryLineZoneMachine final : public BaseFactoryLineZone {
public:
    void OnClear() override;
    void SetProductSecond(float seconds) override;

    // Both do nothing unless the machine's item has changed. The second flies the item in, and marks it as shown.
    void ChangeMachineItem();
    void ChangeMachineItemEffect();

private:
    // A picture of the item, and the node that holds it.
    struct HeldItem {
        Node* holder;
        std::string_view spriteName;
    };

    void Bind(Binder& bind) override;
    void Awake() override;
    void OnDestroy() override;
    double StateQuietUntil() const override;
    // A stroke resting until its clip's end looks again at the clip that replaced it.
    void OnClipChanged() { FSM().Recheck(); }
    void OnAnimationEnter() override;
    void OnIdleEnter() override;
    void OnBehaviorEnter() override;
    void OnBehaviorUpdate() override;

    void OnStroke(std::string_view eventValue);
    void OnEquipItem(std::string_view eventValue);
    void SettleCourage();

    const TableItem_ResourceData* ItemResource() const;
    std::vector<HeldItem> HeldItems() const;
    void ReplaceItems();
    // Those whose sprite's name contains the text; by default all.
    void DespawnItem(std::string_view spriteName = {});

    Ref<Node> OffsetCenter, OffsetLeft, OffsetRight;
    std::vector<Ref<Image>> SpriteItemList;
    float AnimationSecond = 1;
};
