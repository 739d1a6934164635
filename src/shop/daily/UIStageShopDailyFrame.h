// The daily deals of the shop: six offers drawn each day, with the time left until the next ones. It opens with the
// player's level, once the item draw has been learnt.
#pragma once

#include <vector>

#include "ui/screens/main/IFrameUI.h"

class Grid;
class Text;
class UIStageShopDailyCard;

// XML: edges, the height of the title and borders around the cards.
class UIStageShopDailyFrame final : public IFrameUI {
public:
    void OnStart() override;
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnLeave() override;
    bool IsActive() const override;
    float GetRectHeight() const override;

    void ResizeFrame();

private:
    void Bind(Binder& bind) override;

    Ref<Grid> DynamicGrid;
    std::vector<Ref<UIStageShopDailyCard>> DailyItemCards;
    Ref<Text> TextCoolTime;
    float defaultHeight = 0;
    float edges = 0;
};
