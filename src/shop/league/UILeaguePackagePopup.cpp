/*
 * Shows one league offer, lets the player buy it, and closes when the purchase is done or the
 * offer's time runs out. `SetData` must come first, since entering, the countdown and the purchase
 * all work on `ShopData`. `OnEnter` takes the rewards from `LeagueOffer` and keeps them in
 * `rewardDatas`, the list that is shown and later handed to the store and to `LeagueOffer::Take`.
 * A purchase runs from `OnPurchaseClick` through the store to `OnPurchaseItem` and then
 * `OnPurchaseEnd`.
 */
#include "shop/league/UILeaguePackagePopup.h"

#include "TableKeys/LogEvent.h"
#include "core/time/Timer.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "flow/services/store/StoreManager.h"
#include "shop/league/LeagueOffer.h"
#include "shop/league/UILeaguePackageFrames.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UILeaguePackagePopup);

namespace {
constexpr std::size_t kShownSecondReward = 1;
}  // namespace

UILeaguePackagePopup* UILeaguePackagePopup::Open(std::shared_ptr<LeaguePackageData> offer, PopupAction onClose) {
    auto* popup = UIPopupManager::Instance()->SetPopup<UILeaguePackagePopup>();
    // The empty callback matters: `OnPurchaseEnd` logs the purchase only when one is set, and with
    // none it would just close the popup.
    popup->SetData(std::move(offer))->OnPurchaseItem([] {})->OnCloseCallback(std::move(onClose))->OnBuild();
    return popup;
}

void UILeaguePackagePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("CoinFrame", CoinFrame);
    bind.Field("CardFrame", CardFrame);
    bind.Field("timeTxt", timeTxt);
    bind.Field("valueTxt", valueTxt);
    bind.Field("PurchaseBtn", PurchaseBtn);
    bind.Action("OnPurchaseClick", &UILeaguePackagePopup::OnPurchaseClick);
}

UILeaguePackagePopup* UILeaguePackagePopup::SetData(std::shared_ptr<LeaguePackageData> offer) {
    ShopData = std::move(offer);
    TableShopData = DataManager::GetTableShopData(ShopData->Key);
    rewardDatas = ShopPackageDataExtensions::GetRewardDatas(*ShopData);
    return this;
}

UILeaguePackagePopup* UILeaguePackagePopup::OnPurchaseItem(Method::FunctionVoid callback) {
    onPurchaseItem = std::move(callback);
    return this;
}

void UILeaguePackagePopup::Initialize() {
    UIBasePopup::Initialize();
    onPurchaseItem = nullptr;
}

void UILeaguePackagePopup::OnEnter() {
    UIBasePopup::OnEnter();
    rewardDatas = LeagueOffer::Rewards(DataManager::UserData(), *ShopData);
    // Index 1 is the second reward, so two entries are needed: with amounts 100 and 30 the text is
    // "x30", with a single entry it is empty.
    const bool isSecond = rewardDatas.size() > kShownSecondReward;
    valueTxt->SetText(isSecond ? Format("x{0}", rewardDatas[kShownSecondReward].rewardAmount) : "");
    // Tells the frames apart by the first reward's place between two enum values, both ends
    // included, so the equip grades must stay together in `eRewardType`. With no rewards neither
    // frame is shown.
    const bool isCard = !rewardDatas.empty() && rewardDatas.front().rewardType >= eRewardType::RandomEquip_Grade1 &&
                        rewardDatas.front().rewardType <= eRewardType::RandomEquip_Grade5;
    CoinFrame->SetActive(!isCard && !rewardDatas.empty());
    CardFrame->SetActive(isCard);
    if (isCard) {
        CardFrame->OnEnter(*ShopData);
    } else if (!rewardDatas.empty()) {
        CoinFrame->OnEnter(*ShopData, rewardDatas.front());
    }
    PurchaseBtn->SetInteractable(true);
    JoinCountdown();
}

// The lobby's icon runs the offer's countdown; the popup only shows it, and closes at its end.
void UILeaguePackagePopup::JoinCountdown() {
    TimerManager* timers = TimerManager::Instance();
    Timer* timer = timers->GetTimer(LeagueOffer::TimerKey(*ShopData));
    // The timer may not be running yet; it is armed and looked up again, and if there is still
    // none the offer counts as over.
    if (!timer) {
        LeagueOffer::ArmTimer(ShopData)->OnBuild();
        timer = timers->GetTimer(LeagueOffer::TimerKey(*ShopData));
    }
    if (!timer) return OnTimeOver();
    timer->AddEvent({this, &UILeaguePackagePopup::OnTick})->AddComplete({this, &UILeaguePackagePopup::OnTimeOver});
    // Fills the text at once instead of waiting for the timer's next tick.
    OnTick(timer->Elapsed());
}

void UILeaguePackagePopup::OnTick(double elapsed) {
    timeTxt->SetText(LeagueOffer::TimeText(LeagueOffer::kLifetimeSeconds - elapsed));
}

void UILeaguePackagePopup::OnTimeOver() {
    ClosePopup();
}

void UILeaguePackagePopup::OnLeave() {
    // Takes off just the two handlers that `JoinCountdown` added; the timer itself runs on for its
    // other users. Left in place, they would go on calling a popup that has been left.
    if (Timer* timer = ShopData ? TimerManager::Instance()->GetTimer(LeagueOffer::TimerKey(*ShopData)) : nullptr) {
        timer->RemoveEvent({this, &UILeaguePackagePopup::OnTick})
            ->RemoveComplete({this, &UILeaguePackagePopup::OnTimeOver});
    }
    UIBasePopup::OnLeave();
}

void UILeaguePackagePopup::OnPurchaseClick() {
    const UserData& user = DataManager::UserData();
    if (!ShopData || !TableShopData || !LeagueOffer::IsHeld(user, *ShopData)) return;
    StoreManager::Purchase(*TableShopData, rewardDatas, [self = Ref(this)] {
        if (self) self->OnPurchaseItem();
    });
}

void UILeaguePackagePopup::OnPurchaseItem() {
    if (!ShopData) return;
    const bool isTaken = LeagueOffer::Take(DataManager::UserData(), *ShopData, rewardDatas, [self = Ref(this)] {
        if (self) self->OnPurchaseEnd();
    });
    if (isTaken) PurchaseBtn->SetInteractable(false);
}

void UILeaguePackagePopup::OnPurchaseEnd() {
    // Emptying the member before the call makes the callback and the log run once: a second run
    // finds nothing set and just closes.
    if (auto callback = std::exchange(onPurchaseItem, nullptr)) {
        callback();
        LogManager::SetEvent(
            LogData::Create(TableKeys::LogEvent_Purchase_IAP_LeaguePack)
                .SetParametor({{LogParameterName::LEAGUEPACK_TYPE, TableShopData ? TableShopData->index : 0}}));
    }
    ClosePopup();
}
