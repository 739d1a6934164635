/*
 * Reveals a finished run's chests step by step and sells the chest doubler on top of them.
 * Initialize hides all frames and boxes, OnEnter locks closing and logs the run, and OnRenewal
 * starts the routine that shows the parts again in turn. The chests are read from
 * BossChallengeBoxList in GameData, so that list has to stay as it is until the player leaves. A
 * purchase changes the same entries and redraws the boxes from them.
 */
#include "modes/bosschallenge/result/UIBossChallengeResultPopup.h"

#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/bosschallenge/ChestTrack.h"
#include "modes/bosschallenge/result/UIBossChallengeRewardBox.h"
#include "shop/products/UIBossChallengeRewardBoxUpgradePopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIBossChallengeResultPopup);

namespace {

// The pauses add up: the frame appears at 1.3 s and the first chest at 1.65 s. With 10 chests at
// 0.1 s each and the last pause of 0.35 s, the buttons come at 3.0 s.
constexpr float kHeroSeconds = 1.3f;
constexpr float kFrameSeconds = 0.35f;
constexpr float kChestSeconds = 0.1f;
constexpr float kButtonsSeconds = 0.35f;

// Ownership is asked for afresh each time, since it can change while the result is open.
bool HasDoubler() {
    return DataManager::GameData().HasReward(eRewardType::BonusBossChallengeRelic);
}

}  // namespace

void UIBossChallengeResultPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("MainFrame", MainFrame);
    bind.Field("ButtonFrame", ButtonFrame);
    bind.Field("OfferFrame", OfferFrame);
    bind.Field("RelicBoxFrame", RelicBoxFrame);
    bind.Field("RewardBoxs", RewardBoxs);
    bind.Field("SliderReward", SliderReward);
    bind.Field("TextRewardPivotList", TextRewardPivotList);
    bind.Field("ImageRewardPivotList", ImageRewardPivotList);
    bind.Action("OnExitClick", &UIBossChallengeResultPopup::OnExitClick);
    bind.Action("OnPurchaseClick", &UIBossChallengeResultPopup::OnPurchaseClick);
}

UIBossChallengeResultPopup* UIBossChallengeResultPopup::OnExitCallback(Callback callback) {
    onExitCallback = std::move(callback);
    return this;
}

void UIBossChallengeResultPopup::Initialize() {
    UIBasePopup::Initialize();
    // Hidden before the first drawing, or the buttons and chests would be seen ahead of the
    // mascot's cheer.
    for (Node* node : {MainFrame.Get(), ButtonFrame.Get(), OfferFrame.Get(), RelicBoxFrame.Get()}) {
        node->SetActive(false);
    }
    for (const auto& box : RewardBoxs) box->GetNode()->SetActive(false);
}

void UIBossChallengeResultPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Holds the popup open until OnExitClick, which is the place that also calls the run back.
    isCloseLock = true;
    const GameData& game = DataManager::GameData();
    // An empty key is logged when no challenge is current.
    const std::string boss = game.CurrentBossChallengeData ? game.CurrentBossChallengeData->Key : std::string();
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_BossChallenge_Clear)
                             .SetParametor({{LogParameterName::BOSS_TYPE, boss},
                                            {LogParameterName::CHEST_COUNT, game.GetBossChallengeTotalBoxCount()}}));
}

void UIBossChallengeResultPopup::OnRenewal() {
    Run(CorAnimReward(), "BossChallengeResult");
    const GameData& game = DataManager::GameData();
    // The track is filled in this same call and does not wait for the routine, which runs on over
    // several frames.
    ChestTrack::Show(*SliderReward, TextRewardPivotList, ImageRewardPivotList, game.GetBossChallengeTotalBoxCount(),
                     game.GetBossChallengeRewardBoxFullCount());
}

Routine UIBossChallengeResultPopup::CorAnimReward() {
    SkeletonView->SetAnimation("hero", false);
    co_await Seconds(kHeroSeconds);
    // The cheer plays once without looping; this second clip loops for as long as the result stays
    // open.
    SkeletonView->SetAnimation("hero2", true);
    MainFrame->SetActive(true);
    co_await Seconds(kFrameSeconds);
    const auto& chests = DataManager::GameData().BossChallengeBoxList;
    // Bounded by both lists: 12 chests over 10 boxes would show the first 10, and 4 chests leave
    // the other boxes hidden.
    for (std::size_t i = 0; i < chests.size() && i < RewardBoxs.size(); ++i) {
        RewardBoxs[i]->OnEnter(*chests[i]);
        SoundManager::OnPlay(chests[i]->IsNormal() ? TableKeys::Sound_SFXBossChallengeVictoryNormalChest
                                                   : TableKeys::Sound_SFXBossChallengeVictoryPremiumChest);
        co_await Seconds(kChestSeconds);
    }
    co_await Seconds(kButtonsSeconds);
    ButtonFrame->SetActive(true);
    ShowOffer();
}

void UIBossChallengeResultPopup::ShowOffer() {
    // Shows exactly one of the two frames, so it serves both the end of the reveal and a purchase.
    const bool isOwned = HasDoubler();
    OfferFrame->SetActive(!isOwned);
    RelicBoxFrame->SetActive(isOwned);
}

void UIBossChallengeResultPopup::OnEvent(EventMessage& message) {
    // The event alone is not enough; the bonus must really be owned before chests are paid again.
    if (message.Id() != eMessage::OnPurchaseRelicBoxPackage || !HasDoubler()) return;
    // The doubler counts for the run just won as well: its chests are paid once more, and show twice the amount.
    GameData& game = DataManager::GameData();
    for (const auto& chest : game.BossChallengeBoxList) {
        // Pay first, double after. A chest of 5 has already given 5, gets 5 more here and then
        // shows 10; doubled first, it would pay 10 more and give 15 in all.
        game.AddReward(chest->reward);
        chest->reward.rewardAmount *= 2;
    }
    // Saved before the redraw, once for all the chests together.
    DataManager::SaveData(0);
    for (std::size_t i = 0; i < game.BossChallengeBoxList.size() && i < RewardBoxs.size(); ++i) {
        // Filling a box again also replays its Show clip, so the new amounts catch the eye.
        RewardBoxs[i]->OnEnter(*game.BossChallengeBoxList[i]);
    }
    ShowOffer();
}

void UIBossChallengeResultPopup::OnExitClick() {
    isCloseLock = false;
    // Runs a local copy, because the callback may close this popup and the member would go with
    // it. Without a callback the click just lifts the lock.
    if (Callback run = onExitCallback) run(this);
}

void UIBossChallengeResultPopup::OnPurchaseClick() {
    UIPopupManager::Instance()->AddPopup<UIBossChallengeRewardBoxUpgradePopup>()->OnBuild();
}
