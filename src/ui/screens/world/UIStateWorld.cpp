/*
 * Sends the fairy at intervals, turns her rewards into timed boosters or flying gold, and takes up
 * saved boosters again. Most requests come in through OnEvent. The Mp and Atk boosters are timers
 * that write their progress into a record of the game data, so ResumeBoosters can continue them at
 * the start or after a restart. A record whose reward type is None counts as not running, and both
 * the resuming and the random choice of the next fairy go by that.
 */
#include "ui/screens/world/UIStateWorld.h"

#include <array>

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "flow/states/GameStateManager.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/screens/world/UIFairy.h"
#include "ui/screens/world/UIGoldPocket.h"
#include "ui/screens/world/UIStageStateWorld.h"
#include "ui/screens/world/UIStageWorldBattle.h"

REGISTER_COMPONENT(UIStateWorld);

namespace {

constexpr std::string_view kFairyAppearTimerKey = "fairyAppearTimer";
constexpr std::array kFairyBoosters{eFairyBoosterType::Gold, eFairyBoosterType::Mp, eFairyBoosterType::Atk};
// Gold is missing here because it is paid out as a sum and has no countdown to resume or stop.
constexpr std::array kTimedBoosters{eFairyBoosterType::Mp, eFairyBoosterType::Atk};
constexpr int kGoldIcons = 30;

UIStageStateWorld* StageScreen() {
    return GameStateManager::Instance()->GetUIStage<UIStageStateWorld>();
}

// The timer outlives any one saved game, so it looks the record up each time.
Timer* ArmCountdown(eFairyBoosterType type, float seconds) {
    const auto record = [type] { return DataManager::GameData().GetFairyBoosterData(type); };
    record()->duration = seconds;
    // Counting begins at the recorded time, not at zero: with 40 of 60 seconds on record, 20 are
    // left. The timer is returned before OnBuild, so that a caller can add its own completion
    // first.
    return TimerManager::Instance()
        ->SetTimerRuntime(record()->Key, record()->curTime, seconds)
        ->AddEvent([record](double elapsed) { record()->curTime = static_cast<float>(elapsed); })
        ->AddComplete([record] { record()->rewardType = eFairyRewardType::None; });
}

void OnFairyBoosterMp(eFairyRewardType rewardType) {
    ArmCountdown(eFairyBoosterType::Mp, DataManager::GameData().GetFairyMpDuration(rewardType))->OnBuild();
    EventManager::Instance()->OnEvent(eMessage::OnFairyMpBoosterEffect);
}

void OnFairyBoosterAtk(eFairyRewardType rewardType) {
    // The completion added here comes on top of the one from ArmCountdown that sets the reward
    // type to None. The ability renewal goes out at both ends of the booster, once when it starts
    // and once when it runs out.
    ArmCountdown(eFairyBoosterType::Atk, DataManager::GameData().GetFairyAtkDuration(rewardType))
        ->AddComplete([] {
            EventManager::Instance()->OnEvent(eMessage::OnFactoryLineRenewalAbility);
            GameStateManager::Instance()->OnEvent(eGameState::World, eMessage::OnFairyAtkBoosterComplete);
        })
        ->OnBuild();
    EventManager::Instance()->OnEvent(eMessage::OnFairyAtkBoosterEffect);
    EventManager::Instance()->OnEvent(eMessage::OnFactoryLineRenewalAbility);
}

void OnFairyBooster(eFairyBoosterType type, eFairyRewardType rewardType) {
    // None means that there is nothing to start, which lets ResumeBoosters pass on each record
    // without checking it.
    if (rewardType == eFairyRewardType::None) return;
    if (type == eFairyBoosterType::Mp) OnFairyBoosterMp(rewardType);
    if (type == eFairyBoosterType::Atk) OnFairyBoosterAtk(rewardType);
}

void ResumeBoosters() {
    for (const auto type : kTimedBoosters) OnFairyBooster(type, DataManager::GameData().GetFairyRewardType(type));
}

void OnFairyBoosterGold(const Infinite& rewardGold) {
    // Holds a copy of the amount, because it runs when an icon lands, long after the caller's
    // reference may have ended. The gold is added before the events go out, so the counter redraws
    // with the new balance.
    const auto pay = [rewardGold] {
        GameData_User_Extensions::AddGold(DataManager::UserData(), rewardGold, eAddGoldType::None);
        EventManager::Instance()->OnEvent(eGameState::World, eMessage::OnRenewalWorldGold);
        EventManager::Instance()->OnEvent(eGameState::World, eMessage::OnRenewalWorldGoldEffect);
    };
    Node* counter = StageScreen()->Battle->OffsetGold;
    // The icons are for show: pay carries the whole reward and not a thirtieth of it, so the flag
    // on the end event is set for the first icon alone.
    for (int i = 0; i < kGoldIcons; ++i) {
        UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::Gold, counter->Position(),
                                                  Vec2{}, true)
            ->SetBezier(true, eBezierDirection::InverseTarget, 3.5f)
            ->SetSpeed(Random::Range(0.8f, 1.0f))
            ->SetStartSpriteSize(Vec2(85))
            ->SetLastScale(0.7f)
            ->SetFollow(counter)
            ->SetEndEvent(pay, i == 0)
            ->OnBuild();
    }
}

void ShowGoldPocket(Vec2 position) {
    auto* pocket = SpawnManager::UIPool()->SpawnAt<UIGoldPocket>("UIGoldPocket", position, StageScreen()->GetNode());
    if (pocket) pocket->OnEnter();
}

}  // namespace

UIStateWorld::UIStateWorld() : UIBaseState(eGameState::World) {}

void UIStateWorld::Bind(Binder& bind) {
    UIBaseState::Bind(bind);
    bind.Field("Fairy", Fairy);
}

void UIStateWorld::OnStart() {
    UIBaseState::OnStart();
    ResumeBoosters();
}

void UIStateWorld::OnEnter() {
    UIBaseState::OnEnter();
    Fairy->OnEnter();

    // Never stopped: the fairy keeps her rhythm while the player is on other screens.
    TimerManager* timers = TimerManager::Instance();
    // Checked on each entry, so the first visit after the Skill tutorial is complete starts the
    // fairy's timer.
    if (!DataManager::GameData().IsTutorialComplete(eTutorialState::Skill)) return;
    // Setting the timer again would start the interval anew on every visit, and a player who
    // changes screens often would hardly meet the fairy.
    if (timers->IsTimer(kFairyAppearTimerKey)) return;
    timers->SetTimerRuntime(kFairyAppearTimerKey, 0, DataManager::GetDefineValue(TableKeys::Define_FAIRY_INTERVAL))
        ->SetLoop(eTimerLoopType::Loop)
        ->AddComplete([self = Ref(this)] {
            if (self) self->OnApperFairy();
        })
        ->OnBuild();
}

void UIStateWorld::OnClear() {
    for (const auto type : kTimedBoosters) {
        // The key has to be the one from the record, since ArmCountdown sets the timer under it.
        TimerManager::Instance()->StopTimer(DataManager::GameData().GetFairyBoosterData(type)->Key);
    }
}

void UIStateWorld::OnEvent(EventMessage& message) {
    // These two are functions so that the numbers are read only in the cases that use them; the
    // gold pocket's messages are read through GetData instead.
    const auto boosterType = [&] { return static_cast<eFairyBoosterType>(message.GetInt(0)); };
    const auto rewardType = [&] { return static_cast<eFairyRewardType>(message.GetInt(1)); };
    switch (message.Id()) {
        case eMessage::OnApperFairyBooster:
            // Two zeros ask for no particular booster, so the choice is left to chance.
            if (message.GetInt(0) == 0 && message.GetInt(1) == 0) return OnApperFairy();
            return OnApperFairy(boosterType(), rewardType());
        case eMessage::OnFairyBooster:
            // Gold brings its amount as data, while the other boosters bring a reward type that
            // decides their duration. Either way the quest below counts one reward.
            if (boosterType() == eFairyBoosterType::Gold) {
                OnFairyBoosterGold(*message.GetData<Infinite>(0));
            } else {
                OnFairyBooster(boosterType(), rewardType());
            }
            return DataManager::GameData().OnEventQuest(eQuestTimingType::FairyReward, message.GetInt(0), 0, 1, 1);
        case eMessage::OnFairyBoosterComplete: return OnFairyBooster(boosterType(), rewardType());
        case eMessage::OnRestartComplete: return ResumeBoosters();
        case eMessage::OnGoldPocket: return ShowGoldPocket(*message.GetData<Vec2>(0));
        case eMessage::OnGoldPocketComplete: return OnFairyBoosterGold(*message.GetData<Infinite>(0));
        default: return;
    }
}

void UIStateWorld::OnApperFairy() {
    if (Fairy->IsApper()) return;
    // Only boosters that are not running are candidates. If Mp is running, the choice is between
    // Gold and Atk; if no candidate is left, the result is None and no fairy comes.
    const eFairyBoosterType type = ListExtensions::Random(kFairyBoosters, [](eFairyBoosterType candidate) {
        return DataManager::GameData().GetFairyRewardType(candidate) == eFairyRewardType::None;
    });
    if (type != eFairyBoosterType::None) OnApperFairy(type, eFairyRewardType::Ads);
}

void UIStateWorld::OnApperFairy(eFairyBoosterType boosterType, eFairyRewardType rewardType) {
    // Tested here as well, because OnEvent can call this overload directly. A fairy who is already
    // out keeps the booster she came with.
    if (!Fairy->IsApper()) Fairy->OnApper(boosterType, rewardType);
}
