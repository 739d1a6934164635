// The result of opening one item box. Build it just before applying the draw: it reads the owned grade and the coin
// count that the player had. Its consume action draws again.
#pragma once

#include "progression/items/reveals/ItemCoinFlight.h"
#include "progression/items/reveals/RedrawButtons.h"
#include "progression/items/reveals/UIItemRevealPopup.h"

class UIItemCoins;
enum class eRewardType;
struct Sprite;

class UIItemDrawPopup final : public UIItemRevealPopup {
public:
    UIItemDrawPopup* SetData(std::shared_ptr<ItemData> drawn);
    UIItemDrawPopup* SetPrice(eRewardType rewardType, int price, int redrawPrice);
    // Runs after the popup has played out and closed.
    UIItemDrawPopup* OnComplete(PopupAction action);

    void Initialize() override;
    void OnEnter() override;
    void OnActivation() override;
    void OnRenewal() override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    void ShowStats();
    void OnRedrawClick();
    void OnOkClick();
    Routine Keep();
    Routine TurnIntoCoins();
    void Finish();

    std::shared_ptr<ItemData> NewItemData;
    bool isBetter = false;
    int coinBase = 0;
    // Whether the last result was paid in jewels, which makes the next draw cheaper. It outlasts a use of the popup.
    bool isCostJewel = false;
    PopupAction onComplete;

    CardMelt melt;
    Ref<UIItemCoins> coins;
    Ref<Text> TextState, TextGrade;
    Ref<Node> GoButtonFrame;
    RedrawButtons redraw;
    Ref<Image> bgImage;
    std::vector<const Sprite*> bgSpriteGroup;
};
