// The helmet tab and the weapon tab: the line's items as cards, and the stats of the selected one.
#pragma once

#include "data/enums/ItemEnums.h"
#include "data/state/IGameData.h"
#include "factory/management/UIFactoryLinePopupItem.h"

class IUISelector;
class UIFactoryLinePopupItemBaseItemInfo;
class UIItemCard;
class UISelectorGroup;
struct ItemData;

// XML: itemType="Helmet|Weapon".
class UIFactoryLinePopupItemBaseItemState final : public UIFactoryLinePopupItemBaseState {
public:
    void OnEnter(std::shared_ptr<::FactoryLineData> line) override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void Awake() override;
    const RecordList<ItemData>& ItemDataList() const;
    void OnRenewal();
    void OnCallbackSelect(IUISelector* card);
    void OnEquipItem(const std::shared_ptr<ItemData>& item);
    void PlayEquipAnimation() const;

    eItemType itemType = eItemType::Helmet;
    std::vector<Ref<UIItemCard>> ItemCardList;
    Ref<UISelectorGroup> SelectorGroup;
    Ref<UIFactoryLinePopupItemBaseItemInfo> FrameInfo;
};
