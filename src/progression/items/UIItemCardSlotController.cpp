/*
 * Holds the items and lets the recycling list fill its cards from them by index.
 */
#include "progression/items/UIItemCardSlotController.h"

#include "engine/scene/Binder.h"
#include "engine/ui/RecyclingList.h"
#include "progression/items/UIItemCard.h"

REGISTER_COMPONENT(UIItemCardSlotController);

void UIItemCardSlotController::Reload(RecordList<ItemData> items) {
    // Stored before the reload because the fill callback reads dataList by index; whoever changes
    // the list must call Reload again.
    dataList = std::move(items);
    scroller->Reload<UIItemCard>(static_cast<int>(dataList.size()),
                                 [this](UIItemCard& card, int index) { card.OnEnter(dataList[index]); });
    scroller->JumpTo(0, 0.5f);
}

void UIItemCardSlotController::AddVelocity(float amount) {
    scroller->SetVelocity(amount);
}

void UIItemCardSlotController::Bind(Binder& bind) {
    bind.Self(scroller);
}
