/*
 * Pairs the shop's item box cards with the player's box list by position, hides cards whose box is
 * still locked, and sizes the frame to match. Entering, renewal and the renewal message all run
 * the same pass, so cards and height are refreshed together. The height follows from the boxes'
 * open state, not from which cards are visible.
 */
#include "shop/boxes/UIStageShopItemBoxFrame.h"

#include "core/bus/EventMessage.h"
#include "core/scene/ResolutionManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopData.h"
#include "engine/scene/Binder.h"
#include "shop/boxes/UIStageShopItemBoxCard.h"

REGISTER_COMPONENT(UIStageShopItemBoxFrame);

namespace {
// On a wider screen the box of ten grows, and half of its growth adds to the frame.
constexpr float kTenBoxHeight = 379;
constexpr float kShareOfGrowth = 0.5f;
}  // namespace

void UIStageShopItemBoxFrame::Bind(Binder& bind) {
    bind.Field("ItemBoxCards", ItemBoxCards);
    bind.Value("lockedHeight", lockedHeight);
    bind.Value("openHeight", openHeight);
}

void UIStageShopItemBoxFrame::OnRenewal() {
    const auto& boxes = DataManager::GameData().ShopItemBoxDataList();
    for (std::size_t i = 0; i < ItemBoxCards.size(); ++i) {
        // A locked box is still handed to its card, which then stays hidden; a card with no box is
        // hidden without being entered.
        const bool isOpen = i < boxes.size() && ShopItemBoxDataExtensions::IsOpen(*boxes[i]);
        if (i < boxes.size()) ItemBoxCards[i]->OnEnter(boxes[i]);
        ItemBoxCards[i]->SetActive(isOpen);
    }
    GetNode()->SetSize({GetNode()->Size().x, GetRectHeight()});
}

void UIStageShopItemBoxFrame::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::OnRenewalShopItemBox) OnRenewal();
}

void UIStageShopItemBoxFrame::OnLeave() {
    for (UIStageShopItemBoxCard* card : ItemBoxCards) card->OnLeave();
}

bool UIStageShopItemBoxFrame::IsAllOpen() const {
    const auto& boxes = DataManager::GameData().ShopItemBoxDataList();
    // Boxes beyond the last card are ignored, and with no boxes at all the answer is true.
    const std::size_t bound = std::min(boxes.size(), ItemBoxCards.size());
    return std::all_of(boxes.begin(), boxes.begin() + static_cast<std::ptrdiff_t>(bound),
                       [](const auto& box) { return ShopItemBoxDataExtensions::IsOpen(*box); });
}

float UIStageShopItemBoxFrame::GetRectHeight() const {
    if (!IsAllOpen()) return lockedHeight;
    const float ratioScale = ResolutionManager::Instance()->ratioScale;
    // With openHeight at 1029 and a ratioScale of 1.2 this gives 1029 + 1.2 * 379 * 0.5 = 1256.4.
    return openHeight + (ratioScale > 1 ? ratioScale * kTenBoxHeight * kShareOfGrowth : 0);
}
