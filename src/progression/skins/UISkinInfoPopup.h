// A skin with its set. Opened for an item, it steps through the item's skins and puts one on.
#pragma once

#include "data/state/IGameData.h"
#include "ui/framework/popups/UIBasePopup.h"

class UIBaseSkinInfoFrame;
class UINoticeIcon;
class UISkinCard;
struct ItemData;
struct SkinData;

// FactoryManager is the mode that offers the arrows and the equip and store buttons, for skins
// that are not costumes.
enum class eSkinInfoPopupOpenType { Default = 0, FactoryManager = 1 };

class UISkinInfoPopup final : public UIBasePopup {
public:
    // The types are written with a leading :: because the members of the same name hide them
    // inside the class.
    UISkinInfoPopup* SetSkinData(std::shared_ptr<::SkinData> skin);
    UISkinInfoPopup* SetItemData(std::shared_ptr<::ItemData> item);
    UISkinInfoPopup* SetSkinDataList(RecordList<::SkinData> skins);
    UISkinInfoPopup* SetOpenType(eSkinInfoPopupOpenType type);

    void Initialize() override;
    void OnActivation() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    bool IsCostume() const;
    void RenewFrames();
    void Step(int direction);
    void OnLeftClick() { Step(1); }
    void OnRightClick() { Step(-1); }
    void OnEquipClick();
    void OnEquipSkinItem();
    void OnRaidStoreClick();

    // Shared with its other holders: equipping clears the notice mark on this very object.
    std::shared_ptr<::SkinData> SkinData;
    // The arrows step in this order and wrap at both ends; an empty list makes them do nothing.
    RecordList<::SkinData> SkinDataList;
    // Null when the popup was opened without an item.
    std::shared_ptr<::ItemData> ItemData;
    eSkinInfoPopupOpenType OpenType = eSkinInfoPopupOpenType::Default;

    Ref<UISkinCard> SkinCard;
    Ref<UIBaseSkinInfoFrame> SkinCostumeInfoFrame, SkinItemInfoFrame;
    Ref<Node> GoSkinDefaultItemInfoFrame, GoRaidDisable, GoArrowButton, GoEquipButton, GoEquipedButton, GoStoreButton;
    Ref<UINoticeIcon> NoticeSkinIcon;
};
