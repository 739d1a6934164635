/*
 * Runs one bag of gold from its appearance to its end. Entering fixes the reward from the current
 * stage and starts a timer that drives the countdown; the bag then goes back to its pool either
 * when the timer completes or when it is tapped. The timer has a single fixed key, so the code
 * counts on one bag at a time.
 */
#include "ui/screens/world/UIGoldPocket.h"

#include "TableKeys/Define.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogManager.h"

REGISTER_COMPONENT(UIGoldPocket);

namespace {
constexpr std::string_view kTimerKey = "GoldPocket";
}

void UIGoldPocket::Bind(Binder& bind) {
    bind.Field("LabelTime", LabelTime);
    bind.Field("LabelGold", LabelGold);
    bind.Field("ImgTimeFill", ImgTimeFill);
    bind.Action("OnGoldPocketClick", &UIGoldPocket::OnGoldPocketClick);
}

void UIGoldPocket::OnEnter() {
    rewardGold = InfiniteDataManager::GetMonsterGold(DataManager::StageData().currentStage) *
                 DataManager::GetDefineValue(TableKeys::Define_GOLDPOCKET_GOLDRATE);
    LabelGold->SetText(rewardGold.ToStringLong());
    LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_GoldPocket_Impression));

    const float duration = DataManager::GetDefineValue(TableKeys::Define_GOLDPOCKET_DURATION);
    TimerManager::Instance()
        ->SetTimerRuntime(kTimerKey, 0, duration)
        ->AddEvent([self = Ref(this), duration](double elapsed) {
            if (!self) return;
            // With a duration of 30 and 12 seconds elapsed the label shows 18 and the ring is
            // filled to 0.6.
            self->LabelTime->SetText(std::to_string(SaturateCast<int>(duration - elapsed)));
            self->ImgTimeFill->SetFillAmount(1 - static_cast<float>(elapsed) / duration);
        })
        ->AddComplete([node = Ref(GetNode())] { SpawnManager::UIPool()->Despawn(node); })
        ->OnBuild();
}

void UIGoldPocket::OnGoldPocketClick() {
    // Stopped first, so that the timer cannot despawn a bag that the tap has already returned.
    TimerManager::Instance()->StopTimer(kTimerKey);
    SpawnManager::UIPool()->Despawn(GetNode());
    // Takes a copy of the gold, because the pooled bag may have entered again with another reward
    // before the video ends.
    const auto pay = [gold = rewardGold] {
        EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnGoldPocketComplete).SetData(gold));
    };
    AdsManager::Instance()->ShowRewardVideoAds(pay, TableKeys::LogEvent_AD_GoldPocket_Watch);
}
