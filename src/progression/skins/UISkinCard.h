// The card of a costume or an item skin, with the one button that takes it a step on: buy, gain or equip.
#pragma once

#include <memory>

#include "core/bus/eMessage.h"
#include "engine/scene/Component.h"
#include "ui/framework/widgets/UISelectorGroup.h"

class Button;
class Image;
class Skeleton;
class Text;
class UIAbility;
class UINoticeIcon;
struct SkinData;
struct TableSkinItemData;

// XML: the template UISkinCard, 260 x 340 with its button below; optionally the path of a SelectorGroup, in which the
// action OnCardClick selects it.
class UISkinCard final : public Component, public IUISelector {
public:
    void OnEnter(std::shared_ptr<::SkinData> skin);
    void OnRenewal();
    void OnSelectChange(bool isSelect) override;
    void OnCardSelect();
    // Marks the skin as the one being worn.
    void SetEquipActive();
    // Leaves the picture and the name: no buttons, stat or shade.
    void ShowPictureOnly();

    void SetCheckActive(bool active);
    void SetDisableActive(bool active);
    void SetAuraActive(bool active);
    // The messages that the two buttons send, until the next OnEnter.
    void SetEventEquip(eMessage message) { EventEquip = message; }
    void SetEventGoShop(eMessage message) { EventGoShop = message; }

    std::shared_ptr<::SkinData> SkinData;
    Ref<UIAbility> AbilityStat;
    Ref<Node> GoInfoButton, GoGoShopButton;

private:
    void Bind(Binder& bind) override;
    void Awake() override;
    void OnRenewalCostume();
    void OnRenewalItem();
    void OnRenewalLocked();
    void HideButtons();
    void TellPopups(eMessage id);
    void Gain();

    void OnCardEquipClick();
    void OnCardBuyClick();
    void OnCardGainClick();
    void OnInfoClick();
    void OnGoShopClick();

    const ::TableSkinItemData* TableSkinItemData = nullptr;
    eMessage EventEquip = eMessage::OnSkinItemEquipClick;
    eMessage EventGoShop = eMessage::OnSkinItemGoShopClick;
    Ref<UISelectorGroup> SelectorGroup;
    Ref<Skeleton> SkeletonCharacter;
    Ref<Image> ImageCard, ImageItemIcon, ImageDefaultItemIcon;
    Ref<Node> GoDefaultItemIcon, ImageAura, ImageCheck, GoSelect, GoDisable, GoLock;
    Ref<Node> GoGainButton, GoDisableButton, GoBuyButton;
    Ref<Button> ButtonEquip;
    Ref<Text> TextName, TextLock, TextEquip, TextDisable, TextBuyPrice;
    Ref<UINoticeIcon> NoticeIcon;
};
