// The costume tab: the line's costumes, and what those gained add up to.
#pragma once

#include "data/state/IGameData.h"
#include "factory/management/UIFactoryLinePopupItem.h"

class RecyclingList;
class UIFactoryLinePopupItemSkinInfo;
struct SkinData;

class UIFactoryLinePopupItemSkinState final : public UIFactoryLinePopupItemBaseState {
public:
    // The worn one first, then those with a mark, then the rest, each in the line's order.
    static RecordList<SkinData> ListCostumes(const ::FactoryLineData& line);

    void OnEnter(std::shared_ptr<::FactoryLineData> line) override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void OnEquipSkinItem(const std::shared_ptr<SkinData>& skin);

    Ref<RecyclingList> ScrollView;
    Ref<UIFactoryLinePopupItemSkinInfo> FrameInfo;
};
