/*
 * Fills in the offer of a vacation and sends the player's choice to one of three callbacks. The
 * medals come from the caller through SetRewardMedal, while the stage, starting gold and package
 * line are read from the game data at each OnRenewal. OK and the video close the popup on their
 * way to the callback; travel leaves it open and passes it along.
 */
#include "modes/vacation/UIVacationPopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogManager.h"

REGISTER_COMPONENT(UIVacationPopup);

void UIVacationPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextStage", TextStage);
    bind.Field("TextMedal", TextMedal);
    bind.Field("TextStartGold", TextStartGold);
    bind.Field("TextPackage", TextPackage);
    bind.Field("infoRectTransform", infoRectTransform);
    bind.Field("ButtonTravel", ButtonTravel);
    bind.Field("GoAdsInfo", GoAdsInfo);
    bind.Action("OnOkClick", &UIVacationPopup::OnOkClick);
    bind.Action("OnAdsClick", &UIVacationPopup::OnAdsClick);
    bind.Action("OnTravelClick", &UIVacationPopup::OnTravelClick);
    // Measured once, before anything resizes the frame. OnRenewal works from this height each
    // time, so repeated renewals do not shrink the frame further.
    frameHeight = infoRectTransform->Size().y;
}

UIVacationPopup* UIVacationPopup::SetRewardMedal(std::uint64_t rewardMedal, std::uint64_t bonus) {
    medal = rewardMedal;
    bonusMedal = bonus;
    return this;
}

UIVacationPopup* UIVacationPopup::OnTravelCallback(Method::FunctionTemplate<UIVacationPopup*> callback) {
    onTravelCallback = std::move(callback);
    return this;
}

void UIVacationPopup::Initialize() {
    UIBasePopup::Initialize();
    // Logged here rather than in OnRenewal, so redrawing the popup does not count as another
    // impression.
    LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_Vacation_Impression));
}

void UIVacationPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    const GameData& game = DataManager::GameData();
    const int stage = game.userData.stageData.currentStage;
    TextStage->SetText(std::to_string(stage));
    // The bonus is written apart and in green, as in 100 + 20, and left out altogether when it is
    // 0.
    TextMedal->SetText(bonusMedal != 0 ? Format("{0}<color=#18FF00> + {1}</color>", Util::GetCurrencyText(medal),
                                                Util::GetCurrencyText(bonusMedal))
                                       : Util::GetCurrencyText(medal));
    // The starting gold is what a monster gives at the current stage, times the define's rate, so
    // it grows with the stage being given up.
    const Infinite gold = InfiniteDataManager::GetMonsterGold(stage) *
                          DataManager::GetDefineValue(TableKeys::Define_TRAINING_VACATION_GOLDRATE);
    TextStartGold->SetText(Util::GetCurrencyText(gold, 0));

    // Time travel keeps the stage, so it means nothing before a first vacation has shown what the reset is.
    const bool canTravel = game.userData.vacationCount > 0;
    ButtonTravel->SetActive(canTravel);
    // Without the travel button the frame gives up that button's height: 600 with a button of 100
    // becomes 500.
    infoRectTransform->SetHeight(canTravel ? frameHeight : frameHeight - ButtonTravel->Size().y);

    const auto& package = game.ShopVacationPackageData;
    // Owned means the package exists and can no longer be bought. A missing package counts as not
    // owned, and the package text is then left unwritten.
    const bool isOwned = package && !ShopPackageDataExtensions::IsPurchasable(*package);
    GoAdsInfo->SetActive(isOwned);
    if (!isOwned) return;
    const auto rewards = ShopPackageDataExtensions::GetRewardDatas(*package);
    // An empty list has no front element to read, so the text is left as it is.
    if (!rewards.empty()) {
        TextPackage->SetText(
            Format(LocalizeManager::Localize(TableKeys::Localize_Shop52), rewards.front().rewardAmount));
    }
}

void UIVacationPopup::OnOkClick() {
    CloseThen(onOkCallback);
}

// Closes before the video, so a video that fails leaves the player where they were before the popup.
void UIVacationPopup::OnAdsClick() {
    CloseThen(onConsumCallback);
}

void UIVacationPopup::OnTravelClick() {
    // The popup is handed to the callback still open, so closing it is up to the receiver.
    if (onTravelCallback) onTravelCallback(this);
}
