/*
 * Chooses the page for the current row and decides who hears messages: the draw page directly
 * while it is current, the base class otherwise. The item box cards are told to renew after a row
 * is played and again on completion.
 */
#include "tutorial/items/TutorialStateItemDraw.h"

#include "core/bus/EventManager.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/Engine.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/items/TutorialStatePageItemDraw_02.h"

namespace {

struct DrawPageFlag final {
    bool isComplete = false;
};

// The item box cards draw the tutorial's free draw while the tutorial runs, and their usual state after it.
void RenewItemBoxes() {
    EventManager::Instance()->OnEvent(eMessage::OnRenewalShopItemBox);
}

}  // namespace

bool& TutorialStateItemDraw::isCompletePage2() {
    return Engine::Current().Service<DrawPageFlag>().isComplete;
}

void TutorialStateItemDraw::OnLeaveShop() {
    // The cast gives null when another tutorial or none is running, so leaving the shop then
    // closes nothing.
    auto* state = dynamic_cast<TutorialStateItemDraw*>(TutorialManager::Instance()->RunningState());
    if (state && state->IsOnDrawPage()) state->OnClose();
}

bool TutorialStateItemDraw::IsOnDrawPage() const {
    // Asks the page object itself, not the row's number; with no current page the cast gives null
    // and the answer is false.
    return dynamic_cast<const TutorialStatePageItemDraw_02*>(CurPage) != nullptr;
}

void TutorialStateItemDraw::OnPlay() {
    if (CurrentTableTutorialData->pageNum == kDrawPage) {
        SetPage(std::make_unique<TutorialStatePageItemDraw_02>());
    } else {
        CurPage = DefaultPage.get();
    }
    BaseTutorialState::OnPlay();
    RenewItemBoxes();
}

void TutorialStateItemDraw::OnEvent(EventMessage& message) {
    if (IsOnDrawPage()) return CurPage->OnEvent(message);
    BaseTutorialState::OnEvent(message);
}

void TutorialStateItemDraw::OnComplete() {
    BaseTutorialState::OnComplete();
    RenewItemBoxes();
}
