/*
 * Fills a fixed set of cards from the player's offers and fits the frame's height to them.
 * OnRenewal hands each card its offer and the frame's timer key, then ResizeFrame measures the
 * result. OnLeave passes on to the jewel cards so that their countdown stops.
 */
#include "shop/jewels/UIStageShopJewelFrame.h"

#include "core/RoutineUtil.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "shop/jewels/UIStageShopCompleteAdsSkipPackageCard.h"
#include "shop/jewels/UIStageShopJewelCard.h"

REGISTER_COMPONENT(UIStageShopJewelFrame);

namespace {
constexpr int kResizeFrames = 2;
}

void UIStageShopJewelFrame::Bind(Binder& bind) {
    bind.Field("CompleteAdsSkipCard", CompleteAdsSkipCard);
    bind.Field("JewelItemCards", JewelItemCards);
    bind.Field("DynamicGrid", DynamicGrid);
    bind.Value("timerKey", timerKey);
    bind.Value("edges", edges);
}

void UIStageShopJewelFrame::OnStart() {
    // The size is set again two frames after the start, if the frame still exists by then.
    RoutineUtil::WaitFrame(
        [self = Ref(this)] {
            if (self) self->ResizeFrame();
        },
        kResizeFrames);
}

void UIStageShopJewelFrame::OnRenewal() {
    const GameData& game = DataManager::GameData();
    if (const auto& package = game.ShopCompleteAdsSkipPackageData) {
        CompleteAdsSkipCard->SetActive(ShopAdsSkipPackageDataExtensions::IsShowing(*package));
        CompleteAdsSkipCard->OnEnter(package);
    } else {
        CompleteAdsSkipCard->SetActive(false);
    }
    const auto& offers = game.ShopJewelDataList;
    // Cards beyond the offers are hidden, and offers beyond the cards are not shown: 6 cards and 4
    // offers hide the last two.
    for (std::size_t i = 0; i < JewelItemCards.size(); ++i) {
        JewelItemCards[i]->SetActive(i < offers.size());
        if (i < offers.size()) JewelItemCards[i]->OnEnter(offers[i], timerKey);
    }
    ResizeFrame();
}

void UIStageShopJewelFrame::ResizeFrame() {
    // The grid is rebuilt before its size is read, or the height would follow the former cards. A
    // grid of 900, a package card of 300 and edges of 120 give 1320.
    DynamicGrid->Rebuild();
    const float height = DynamicGrid->GetNode()->Size().y + CompleteAdsSkipCard->GetHeight() + edges;
    GetNode()->SetSize({GetNode()->Size().x, height});
}

void UIStageShopJewelFrame::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::OnRenewalJewel) OnRenewal();
}

void UIStageShopJewelFrame::OnLeave() {
    for (UIStageShopJewelCard* card : JewelItemCards) card->OnLeave();
}
