// The jewel offers of the shop, under the package that removes every video. The same frame is the small jewel shop
// that opens wherever jewels are short.
#pragma once

#include <string>
#include <vector>

#include "shop/jewels/UIStageShopJewelCard.h"
#include "ui/screens/main/IFrameUI.h"

class Grid;
class UIStageShopCompleteAdsSkipPackageCard;

// XML: timerKey, the video countdown's own key, so that two frames on screen never stop each other's; edges, the
// height of the title and borders around the cards.
class UIStageShopJewelFrame final : public IFrameUI {
public:
    void OnStart() override;
    void OnEnter() override { OnRenewal(); }
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnLeave() override;

    void ResizeFrame();

private:
    void Bind(Binder& bind) override;

    Ref<UIStageShopCompleteAdsSkipPackageCard> CompleteAdsSkipCard;
    std::vector<Ref<UIStageShopJewelCard>> JewelItemCards;
    Ref<Grid> DynamicGrid;
    std::string timerKey{UIStageShopJewelCard::KeyTimerADJewel};
    float edges = 0;
};
