/*
 * Flies a fairy once along a curved path and offers a reward to a player who clicks it in time.
 * Appearing stores the offer and starts the flight as a coroutine, which hides the fairy at the
 * end of the path. A click stops the flight, works out the gold and opens a popup, whose two
 * buttons send the reward out as an event.
 */
#include "ui/screens/world/UIFairy.h"

#include "TableKeys/Define.h"
#include "TableKeys/Sound.h"
#include "core/UtilRandom.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "flow/SoundManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/world/UIFairyRewardPopup.h"

REGISTER_COMPONENT(UIFairy);

namespace {

Infinite OfferedGold(eFairyRewardType rewardType) {
    const StageData& stages = DataManager::StageData();
    const int setback = DataManager::GetDefineInt(TableKeys::Define_SHOP_TIMETICKET_STAGE_DECREASE);
    // The gold follows the best stage less a setback, but never falls below the current stage:
    // best 100, setback 20 and current 50 give 80, while current 95 gives 95.
    const int stage = std::max(stages.bestStage - setback, stages.currentStage);
    return InfiniteDataManager::GetMonsterGold(stage) * DataManager::GameData().GetFairyGoldEffectValue(rewardType);
}

void TakeReward(eFairyBoosterType type, eFairyRewardType rewardType, const Infinite& gold) {
    FairyBoosterData* booster = DataManager::GameData().GetFairyBoosterData(type);
    if (!booster) return;
    // A gold reward leaves its booster data untouched and is carried by the event alone. The other
    // types note the reward and start their time from zero.
    if (type != eFairyBoosterType::Gold) {
        booster->rewardType = rewardType;
        booster->curTime = 0;
    }
    EventManager::Instance()->OnEvent(
        EventMessage::Create(eMessage::OnFairyBooster).SetInt(type, rewardType).SetData(gold));
}

}  // namespace

void UIFairy::Bind(Binder& bind) {
    std::vector<float> coordinates;
    bind.Value("path", coordinates);
    std::vector<Vec2> points;
    // The numbers are read as pairs of x and y; an odd one at the end is dropped, so five numbers
    // make two points.
    for (size_t i = 0; i + 1 < coordinates.size(); i += 2) points.emplace_back(coordinates[i], coordinates[i + 1]);
    if (points.size() < 2) bind.Fail("the fairy's path needs at least two points");
    PathFiary = BezierPath(points);

    bind.Field("Figure", SpriteFiary);
    bind.Action("OnFairyClick", &UIFairy::OnFairyClick);
}

void UIFairy::OnApper(eFairyBoosterType boosterType, eFairyRewardType rewardType) {
    BoosterType = boosterType;
    RewardType = rewardType;
    SetActive(true);
    // The handle is kept so that a click can end the flight.
    handle = Run(Fly());
    if (!UIPopupManager::Instance()->IsPopup<UIFactoryLinePopup>()) {
        SoundManager::OnPlay(eGameState::World, TableKeys::Sound_SFXUI9);
    }
}

Routine UIFairy::Fly() {
    const float length = PathFiary.Length();
    // The speed makes the whole path last the set lifetime: a length of 600 over 12 seconds is 50
    // a second.
    const float speed = length / DataManager::GetDefineValue(TableKeys::Define_FAIRY_LIFETIME);
    // Half the flights run from the end of the path to its start, with the figure mirrored to
    // match.
    const bool isForwards = Util::Math::IsProbability(50);
    SpriteFiary->SetScaleX(isForwards ? 1 : -1);
    for (float flown = 0; flown < length; flown += speed * Time::DeltaTime()) {
        GetNode()->SetLocalPosition(PathFiary.PointAt(isForwards ? flown : length - flown));
        co_await NextFrame();
    }
    SetActive(false);
}

void UIFairy::OnFairyClick() {
    // Without this the flight would go on behind the popup.
    handle.Kill();
    SetActive(false);
    DataManager::GameData().OnEventQuest(eQuestTimingType::FairyCheck, 0, 0, 1, 1);

    // Copies: another fairy may appear before the player has chosen.
    const eFairyBoosterType type = BoosterType;
    // The gold is fixed at the click, so stages gained while the popup is open do not change the
    // offer.
    const Infinite gold = OfferedGold(RewardType);
    // The offered reward type sets the popup and the gold, but the button pressed decides which
    // type is passed on with the reward.
    UIPopupManager::Instance()
        ->SetPopup<UIFairyRewardPopup>()
        ->SetBoosterType(type, RewardType)
        ->SetGold(gold)
        ->OnOkCallback([type, gold] { TakeReward(type, eFairyRewardType::Free, gold); })
        ->OnConsumCallback([type, gold] { TakeReward(type, eFairyRewardType::Ads, gold); })
        ->OnBuild();
}
