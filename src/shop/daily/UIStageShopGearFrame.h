// The gold gears of the shop: three gears of the day, with the time left until the next ones, and the mystery box,
// which holds a gear drawn by chance.
#pragma once

#include <vector>

#include "ui/screens/main/IFrameUI.h"

class Text;
class UIDailyGearCard;

class UIStageShopGearFrame final : public IFrameUI {
public:
    void OnStart() override;
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    void OnPurchaseCard();
    // Pays `price`, draws a gear into the player's and opens the box.
    void OnMysteryUI(int price);

    std::vector<Ref<UIDailyGearCard>> DailyItemCards;
    Ref<Text> TextCoolTime, TextPrice;
    int Price = 0;
};
