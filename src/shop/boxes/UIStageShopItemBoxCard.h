// One item box of the shop. It takes the cost (a held box token, jewels, or nothing for the timed free draw), plays the
// box opening, draws among the player's items and shows the result, from which the player may draw again.
#pragma once

#include <memory>

#include "data/state/IGameData.h"
#include "engine/scene/Component.h"

class Animator;
class Image;
class Text;
class UIAdsIcon;
class UIBasePopup;
class UINoticeIcon;
enum class eRewardType;
struct ItemData;
struct ShopItemBoxData;
struct TableShopData;

class UIStageShopItemBoxCard final : public Component {
public:
    void OnEnter(std::shared_ptr<ShopItemBoxData> box);
    void OnRenewal();
    void OnLeave();

    bool OnDrawItemBox(int priceBox);
    bool OnDrawItem(int priceBox);

private:
    void Bind(Binder& bind) override;
    eRewardType BoxType() const;
    bool IsTenBox() const;
    bool IsTutorialDrawOpen() const;
    // Whether the free button plays a video before its draw.
    bool NeedsVideo() const;
    bool HasToken() const;
    void ShowFree();
    void ShowToken();
    void ShowWaiting();

    void OnDrawClick();
    void OnPastTimeClick();
    void DrawForFree();
    int GetBuyWithDiscountPrice(int priceBox);
    void OnDrawItemSingle(int rewardPrice, const RecordList<ItemData>& results);
    void OnDrawItemMulti(int rewardPrice, const RecordList<ItemData>& picks, const RecordList<ItemData>& results);
    void OnDrawComplete();
    void OnRedraw(UIBasePopup* result, int rewardPrice);

    std::shared_ptr<::ShopItemBoxData> ShopItemBoxData;
    const ::TableShopData* TableShopData = nullptr;
    Ref<Text> TextName, TextPrice, TextPriceBonus, TextCoolTime;
    Ref<Image> ImageIcon;
    Ref<Node> GoPrice, GoPriceBonus, GoButtonPrice, GoButtonPastTime;
    Ref<UIAdsIcon> uiAdsIcon;
    Ref<Animator> AnimatorBox;
    Ref<UINoticeIcon> NoticeIcon;
};
