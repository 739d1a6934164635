/*
 * Runs the result screen of a multiple draw from the dealing of cards to the payout of duplicates.
 * The data has to be set before OnEnter, which prepares each card against the owned items, locks
 * closing and starts Reveal. OnOkClick starts TurnIntoCoins, which sends duplicates to the coin
 * counters, waits for them and then unlocks, closes and runs the completion action. OnActivation
 * and OnLeave switch the main menu to its sub state and back.
 */
#include "progression/items/reveals/UIItemDrawMultiPopup.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/items/UIItemCoins.h"
#include "progression/items/reveals/UIItemDrawCardElem.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIItemDrawMultiPopup);

namespace {

constexpr float kFirstCardSeconds = 0.2f;
constexpr float kCardSeconds = 0.1f;
// Long enough for every coin to land.
constexpr float kCoinSeconds = 4;

// 2 for a legend or better, 1 for a unique, 0 below.
int BackgroundOf(const std::vector<std::shared_ptr<ItemData>>& drawn) {
    int best = 0;
    for (const auto& item : drawn) {
        if (item->gradeLevel >= static_cast<int>(eGradeType::Legend)) best = std::max(best, 2);
        if (item->gradeLevel == static_cast<int>(eGradeType::Unique)) best = std::max(best, 1);
    }
    return best;
}

}  // namespace

void UIItemDrawMultiPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("elemList", elemList);
    bind.Field("coins", coins);
    bind.Field("GoButtonFrame", GoButtonFrame);
    redraw.Bind(bind);
    bind.Field("ImageBG", ImageBG);
    bind.Value("spriteBG", spriteBG);
    // OnRenewal indexes this list with BackgroundOf's 0, 1 or 2 without a further check.
    if (spriteBG.size() < 3) bind.Fail("'spriteBG' needs three sprites: below unique, unique, and legend or better");
    bind.Action("OnRedrawClick", &UIItemDrawMultiPopup::OnRedrawClick);
    bind.Action("OnOkClick", &UIItemDrawMultiPopup::OnOkClick);
}

UIItemDrawMultiPopup* UIItemDrawMultiPopup::SetData(std::vector<std::shared_ptr<ItemData>> dataList,
                                                    std::vector<std::shared_ptr<ItemData>> newDataList) {
    ItemDataList = std::move(dataList);
    NewItemDataList = std::move(newDataList);
    return this;
}

UIItemDrawMultiPopup* UIItemDrawMultiPopup::SetPrice(eRewardType rewardType, int price, int redrawPrice) {
    // The flag is handed over by reference and is not reset in Initialize, so it carries over to
    // the next draw.
    redraw.SetPrice(rewardType, price, redrawPrice, isCostJewel);
    return this;
}

UIItemDrawMultiPopup* UIItemDrawMultiPopup::OnComplete(PopupAction callback) {
    onComplete = std::move(callback);
    return this;
}

void UIItemDrawMultiPopup::Initialize() {
    UIBasePopup::Initialize();
    onComplete = {};
    hasTouchClose = false;
    GoButtonFrame->SetActive(false);
}

void UIItemDrawMultiPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // The shorter list sets the limit, so neither is read past its end. Cards beyond it are
    // initialized but get no item.
    const std::size_t count = std::min(ItemDataList.size(), NewItemDataList.size());
    for (std::size_t i = 0; i < elemList.size(); ++i) {
        UIItemDrawCardElem& card = *elemList[i];
        card.Initialize();
        card.SetShown(false);
        // Results of one box on the same item are applied in turn, so each card meets those before it.
        if (i < count) {
            // Card 0 gets an empty span and card 3 the first three results.
            card.OnEnter(*ItemDataList[i], NewItemDataList[i], std::span(NewItemDataList).first(i));
        }
    }
    SetCloseLock(true);
    coins->OnRenewal();
    Rerun(Reveal(), "Reveal");
    hasTouchClose = true;
}

void UIItemDrawMultiPopup::OnActivation() {
    UIManager::Instance()->SetMenuSubState();
}

void UIItemDrawMultiPopup::OnLeave() {
    // Stops a reveal or payout still waiting, so that it does not go on after the popup has left.
    KillRoutines();
    UIManager::Instance()->SetMenuMainState();
}

void UIItemDrawMultiPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    ImageBG->SetSprite(spriteBG[BackgroundOf(NewItemDataList)]);
    GoButtonFrame->SetActive(true);
}

Routine UIItemDrawMultiPopup::Reveal() {
    co_await Seconds(kFirstCardSeconds);
    for (UIItemDrawCardElem* card : elemList) {
        card->ShowEffect();
        // With ten cards the last opens 0.2 + 9 × 0.1 = 1.1 s after the start.
        co_await Seconds(kCardSeconds);
    }
}

// The action stays, since the caller may refuse the draw; a copy runs, since it may also reopen this popup.
void UIItemDrawMultiPopup::OnRedrawClick() {
    PopupAction{onConsumCallback}(this);
}

void UIItemDrawMultiPopup::OnOkClick() {
    // Only the first click after OnEnter passes; another would start a second payout.
    if (!std::exchange(hasTouchClose, false)) return;
    GoButtonFrame->SetActive(false);
    Run(TurnIntoCoins(), "CoinEffect");
}

Routine UIItemDrawMultiPopup::TurnIntoCoins() {
    bool hasCoins = false;
    const std::size_t count = std::min({elemList.size(), ItemDataList.size(), NewItemDataList.size()});
    for (std::size_t i = 0; i < count; ++i) {
        // Cards that beat what the player had stay as they are.
        if (!elemList[i]->IsOverlap()) continue;
        elemList[i]->ShowCoinEffect(coins->CounterOf(NewItemDataList[i]->itemType));
        hasCoins = true;
    }
    // When every card is new there is nothing to wait for, and the popup closes at once.
    if (hasCoins) co_await Seconds(kCoinSeconds);
    // Lifts the lock from OnEnter before closing.
    SetCloseLock(false);
    CloseThen(onComplete);
}
