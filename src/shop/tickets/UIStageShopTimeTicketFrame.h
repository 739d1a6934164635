// The gold tickets of the shop, where screens send a player short of gold.
#pragma once

#include <vector>

#include "ui/screens/main/IFrameUI.h"

class Grid;
class UIStageShopTimeTicketCard;

class UIStageShopTimeTicketFrame final : public IFrameUI {
public:
    void OnStart() override {}
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnLeave() override {}

private:
    void Bind(Binder& bind) override;

    std::vector<Ref<UIStageShopTimeTicketCard>> timeTicketCards;
    Ref<Grid> DynamicGrid;
};
