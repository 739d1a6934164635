// The result of opening the box of ten: the cards open one after the other, and on OK those that are not better than
// what the player owns turn into coins. Build it just before applying the draw: it reads the owned items and coins.
// Its consume action draws again.
#pragma once

#include <memory>
#include <vector>

#include "progression/items/reveals/RedrawButtons.h"
#include "ui/framework/popups/UIBasePopup.h"

class Image;
class Text;
class UIItemCoins;
class UIItemDrawCardElem;
enum class eRewardType;
struct ItemData;
struct Sprite;

class UIItemDrawMultiPopup final : public UIBasePopup {
public:
    // For each draw, the owned item and what was drawn.
    UIItemDrawMultiPopup* SetData(std::vector<std::shared_ptr<ItemData>> dataList,
                                  std::vector<std::shared_ptr<ItemData>> newDataList);
    UIItemDrawMultiPopup* SetPrice(eRewardType rewardType, int price, int redrawPrice);
    // Runs after the popup has played out and closed.
    UIItemDrawMultiPopup* OnComplete(PopupAction callback);

    void Initialize() override;
    void OnEnter() override;
    void OnActivation() override;
    void OnRenewal() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    Routine Reveal();
    Routine TurnIntoCoins();
    void OnRedrawClick();
    void OnOkClick();

    std::vector<std::shared_ptr<ItemData>> ItemDataList, NewItemDataList;
    std::vector<Ref<UIItemDrawCardElem>> elemList;
    Ref<UIItemCoins> coins;
    Ref<Node> GoButtonFrame;
    RedrawButtons redraw;
    Ref<Image> ImageBG;
    std::vector<const Sprite*> spriteBG;
    PopupAction onComplete;
    bool hasTouchClose = false;
    // Whether the last result was paid in jewels, which makes the next draw cheaper. It outlasts a use of the popup.
    bool isCostJewel = false;
};
