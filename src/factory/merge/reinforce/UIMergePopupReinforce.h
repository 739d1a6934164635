// Asks which hero a stone is for, and by which path: plain (the ok action), or with a bonus that is sometimes offered
// for a video (the consume action) or for jewels. No path closes the popup, so each may be tried again.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Button;
class Image;
class Text;
class UIHeroSelect;
class UIItemCardUpgrade;
enum class eClassType;
struct ItemData;
struct TableMergeData;

class UIMergePopupReinforce final : public UIBasePopup {
public:
    static bool IsUpgradable(const ItemData& item);

    UIMergePopupReinforce* SetData(const TableMergeData& stoneRow);
    UIMergePopupReinforce* OnJewelCallback(PopupAction action);
    // Of the hero on show.
    eClassType GetClassType() const;

    void OnEnter() override;
    void OnRenewal() override;

private:
    struct Path {
        Ref<Button> button;
        Ref<Text> power;
        Ref<Node> disabledFace;
    };

    void Bind(Binder& bind) override;

    void ShowMergeData();
    void OfferBonus();
    void ShowPath(const Path& path, int powerFactor) const;

    void OnNomalClick() { PopupAction{onOkCallback}(this); }
    void OnAdsClick() { PopupAction{onConsumCallback}(this); }
    void OnJewelClick() { PopupAction{onJewelCallback}(this); }
    void PreviousHero();
    void NextHero();

    const TableMergeData* stone = nullptr;
    PopupAction onJewelCallback;

    Ref<Image> ImageMergeItem;
    Ref<Text> TextDescription, TextJewelCost, TextAvailableEquip;
    Ref<Node> GoCloseButton;
    Ref<UIHeroSelect> heroSelect;
    // The line's helmets, then its weapons.
    std::vector<Ref<UIItemCardUpgrade>> uiItemCardUpgradeArray;
    Path normalPath, videoPath, jewelPath;
};
