// A stone's power flies into an item. Building the popup gives the item GameData's CurrentMergeUpgradePower at once;
// the card then plays the gain back on a copy.
#pragma once

#include "progression/items/reveals/UIItemRevealPopup.h"

class UIItemUpgradeEffectPopup final : public UIItemRevealPopup {
public:
    UIItemUpgradeEffectPopup* SetData(std::shared_ptr<::ItemData> item);
    void OnEnter() override;

private:
    void Bind(Binder& bind) override;
    Routine Play(std::shared_ptr<const ::ItemData> before, std::int64_t power);
    Routine FlyPieces(std::int64_t power);

    std::shared_ptr<::ItemData> ItemData;
    Ref<UIItemInfoItem> itemInfoItem_Exp, itemInfoItem_ItemLevel;
    Ref<Node> trarnsStart, GoLevelUp;
};
