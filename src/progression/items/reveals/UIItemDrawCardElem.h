// One card among the results of a draw of ten.
#pragma once

#include <span>

#include "data/state/IGameData.h"
#include "engine/scene/Component.h"
#include "progression/items/reveals/ItemCoinFlight.h"

class Animator;
struct ItemData;

class UIItemDrawCardElem final : public Component {
public:
    void Initialize();
    // Prepares the card before the draw is applied. It is new only if it beats the owned item and every copy among
    // the `earlier` results, since those are applied first.
    void OnEnter(const ItemData& owned, std::shared_ptr<ItemData> drawn,
                 std::span<const std::shared_ptr<ItemData>> earlier = {});
    void SetShown(bool shown);
    // Takes the card from its place, and lets it glide back.
    void SetWorldPosition(Vec2 position);
    void MoveLocalPosition();
    void ShowEffect();
    bool IsOverlap() const { return !isNew; }
    void ShowCoinEffect(UICoin* counter);

private:
    void Bind(Binder& bind) override;
    Routine TurnIntoCoins(Ref<UICoin> counter);

    std::shared_ptr<ItemData> newItemData;
    bool isNew = false;
    CardMelt melt;
    Ref<Animator> AnimatorOpen;
    Ref<Node> offset, goNew;
};
