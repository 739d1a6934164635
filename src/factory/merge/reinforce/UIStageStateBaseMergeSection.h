// A drop target that spends a stone on a hero's item: the player picks the hero and a path, a reel picks the item, and
// the item takes the stone's experience. The stone stays in the save until that last step.
#pragma once

#include <memory>

#include "data/enums/HeroEnums.h"
#include "data/enums/ItemEnums.h"
#include "data/state/IGameData.h"
#include "engine/scene/Component.h"
#include "factory/merge/board/ItemDragAndDrop.h"

class MergeItem;
struct ItemData;

class UIStageStateBaseMergeSection : public Component, public IDragTarget {
public:
    void OnToDrop() override;

    // What a stone dropped here may improve; None stands for both kinds.
    eItemType ItemType;

protected:
    explicit UIStageStateBaseMergeSection(eItemType itemType) : ItemType(itemType) {}

    // The player has thought better of it, and the stone comes back.
    virtual void CloseContent() {}

private:
    void OnVideoPath();
    void OnJewelPath();
    void OnClosePath();

    // Of the hero whom the reinforce popup shows; none when it is not open.
    RecordList<ItemData> GetCandidates() const;
    void CallBackEnchant(int powerFactor, int jewelsOwed = 0);
    void CallbackItemGachaComplete(int retryCount);

    Ref<MergeItem> selectItem;
};

class UIStageStateMergeHelmetSection final : public UIStageStateBaseMergeSection {
public:
    UIStageStateMergeHelmetSection() : UIStageStateBaseMergeSection(eItemType::Helmet) {}
};

class UIStageStateMergeWeaponSection final : public UIStageStateBaseMergeSection {
public:
    UIStageStateMergeWeaponSection() : UIStageStateBaseMergeSection(eItemType::Weapon) {}
};
