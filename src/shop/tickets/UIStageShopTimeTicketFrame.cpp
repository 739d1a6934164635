/*
 * Deals the ticket offers out to a fixed set of cards in list order and then lays the grid out
 * again.
 */
#include "shop/tickets/UIStageShopTimeTicketFrame.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "shop/tickets/UIStageShopTimeTicketCard.h"

REGISTER_COMPONENT(UIStageShopTimeTicketFrame);

void UIStageShopTimeTicketFrame::Bind(Binder& bind) {
    bind.Field("timeTicketCards", timeTicketCards);
    bind.Field("DynamicGrid", DynamicGrid);
}

void UIStageShopTimeTicketFrame::OnRenewal() {
    const auto& offers = DataManager::GameData().ShopTimeTicketDataList;
    for (std::size_t i = 0; i < timeTicketCards.size(); ++i) {
        // With three offers and four cards the fourth is hidden and not entered; offers beyond the
        // last card are not shown.
        timeTicketCards[i]->SetActive(i < offers.size());
        if (i < offers.size()) timeTicketCards[i]->OnEnter(offers[i]);
    }
    // Done last, once it is settled which cards are active.
    DynamicGrid->Rebuild();
}
