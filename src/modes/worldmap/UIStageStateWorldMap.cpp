/*
 * Runs the world map screen: seven buttons, each with a caption and a click handler that opens a
 * popup or lobby or changes state. OnStart sets icons and listeners once, while captions are
 * written again at each OnEnter. Raids and boss challenges take two steps: the button opens the
 * lobby, and a later message through OnEvent starts the run. Some handlers test the player's
 * progress first and do nothing when it falls short.
 */
#include "modes/worldmap/UIStageStateWorldMap.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "TableKeys/Training.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/services/ads/UIAdsRewardPopup.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/adventure/UIAdventurePopup.h"
#include "modes/bosschallenge/BossChallengeRun.h"
#include "modes/bosschallenge/lobby/UIBossChallengePopup.h"
#include "modes/colosseum/lobby/UIColosseumPopup.h"
#include "modes/raid/RaidRun.h"
#include "modes/raid/lobby/UIRaidPopup.h"
#include "modes/worldmap/UIWorldMapButton.h"
#include "progression/training/mine/JewelMine.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"

REGISTER_COMPONENT(UIStageStateWorldMap);

using namespace TableKeys;

namespace {

// Sent as the parameter's name with the log event, so changing it changes what the analytics
// receive.
constexpr std::string_view kParameterRvRewardCount = "RvRewardCount";

}  // namespace

void UIStageStateWorldMap::Bind(Binder& bind) {
    UIBaseStageState::Bind(bind);
    bind.Field("ButtonAdsReward", ButtonAdsReward);
    bind.Field("ButtonAdventureMap", ButtonAdventureMap);
    bind.Field("ButtonJewelMine", ButtonJewelMine);
    bind.Field("ButtonSkill", ButtonSkill);
    bind.Field("ButtonRaid", ButtonRaid);
    bind.Field("ButtonBattle", ButtonBattle);
    bind.Field("ButtonBossChallenge", ButtonBossChallenge);
}

void UIStageStateWorldMap::OnStart() {
    UIBaseStageState::OnStart();
    WriteCaptions();
    ButtonAdsReward->SetIcon(ResourceManager::GetSprite("ui_319"));
    ButtonAdventureMap->SetIcon(ResourceManager::GetSprite("hub_adventure"));
    ButtonJewelMine->SetIcon(ResourceManager::GetSprite("ui_131"));
    ButtonSkill->SetIcon(ResourceManager::GetSprite("ui_372"));
    ButtonBattle->SetIcon(ResourceManager::GetSprite("ui_440"));
    ButtonBossChallenge->SetIcon(ResourceManager::GetSprite("ui_476"));

    // The listeners capture this, so they rely on the buttons not being clicked after this screen
    // is gone.
    ButtonAdsReward->SetClickListener([this] { OnAdsRewardClick(); });
    ButtonAdventureMap->SetClickListener([this] { OnAdventureMapClick(); });
    ButtonJewelMine->SetClickListener([this] { OnJewelMineClick(); });
    ButtonSkill->SetClickListener([this] { OnSkillClick(); });
    ButtonRaid->SetClickListener([this] { OnRaidClick(); });
    ButtonBattle->SetClickListener([this] { OnBattleClick(); });
    ButtonBossChallenge->SetClickListener([this] { OnBossChallengeClick(); });
}

void UIStageStateWorldMap::OnEnter() {
    UIBaseStageState::OnEnter();
    // Looked up again on each visit, so the captions follow the language in use now and not the
    // one at OnStart.
    WriteCaptions();
}

void UIStageStateWorldMap::WriteCaptions() {
    // Takes a localization key, not the text itself; the lookup happens at the moment of the call.
    const auto caption = [](UIWorldMapButton& button, std::string_view key) {
        button.SetText(LocalizeManager::Localize(key));
    };
    caption(*ButtonAdsReward, Localize_WorldMap4);
    caption(*ButtonAdventureMap, Localize_WorldMap3);
    caption(*ButtonJewelMine, Localize_WorldMap2);
    caption(*ButtonSkill, Localize_WorldMap5);
    caption(*ButtonRaid, Localize_Raid1);
    caption(*ButtonBattle, Localize_Colosseum1);
    caption(*ButtonBossChallenge, Localize_BossChallengeName1);
}

// The base class sees each message first. The raid's argument is read as an integer and the boss
// challenge's as a string, so the senders have to put that type in slot 0. Other messages are
// ignored here.
void UIStageStateWorldMap::OnEvent(EventMessage& message) {
    UIBaseStageState::OnEvent(message);
    switch (message.Id()) {
        case eMessage::OnRaidLevelClick: RaidRun::Start(message.GetInt(0)); return;
        case eMessage::OnBossChallengeClick: BossChallengeRun::Start(message.GetString(0)); return;
        default: return;
    }
}

// Opening the popup gives nothing: the jewels, the counters and the log all belong to its ok
// callback.
void UIStageStateWorldMap::OnAdsRewardClick() {
    UIPopupManager::Instance()
        ->AddSinglePopup<UIAdsRewardPopup>()
        ->OnOkCallback([] {
            UserData& user = DataManager::UserData();
            GameData_User_Extensions::AddJewel(user, DataManager::GetDefineInt(Define_RVREWARD_JEWEL));
            // Cleared before the notices are renewed, so a notice that looks at the watch count
            // finds it at 0.
            user.rvWatchCount = 0;
            NoticeIconManager::Instance()->OnRenewalNotice(
                {eNoticeIconType::WorldAdsReward, eNoticeIconType::WorldTab});
            // Raised before the event is logged, so the logged number includes this reward: the
            // first one is logged as 1 if the count began at 0.
            user.rvRewardCount += 1;
            LogManager::SetEvent(LogData::Create(LogEvent_ADContents_GemReward_Count)
                                     .SetParametor({{kParameterRvRewardCount, user.rvRewardCount}}));
        })
        ->OnBuild();
}

// The popup is built before the tutorial starts, so the tutorial finds it already there. Until
// that tutorial is recorded as complete, it is started again on each click.
void UIStageStateWorldMap::OnAdventureMapClick() {
    UIPopupManager::Instance()->AddPopup<UIAdventurePopup>()->OnBuild();
    if (!DataManager::GameData().IsTutorialComplete(eTutorialState::AdventureMap)) {
        TutorialManager::Instance()->OnTutorial(eTutorialState::AdventureMap, true);
    }
}

// The mine has nothing to show until its training is learnt, even when the button is unlocked.
void UIStageStateWorldMap::OnJewelMineClick() {
    const auto mine = DataManager::GameData().GetTrainingData(TableKeys::Training_Jewel_350030009);
    // Missing training data and level 0 are treated alike: the click does nothing and gives no
    // message.
    if (mine && mine->level > 0) JewelMine::Open();
}

void UIStageStateWorldMap::OnSkillClick() {
    UIManager::Instance()->State->OnChangeState(eGameState::Skill);
}

void UIStageStateWorldMap::OnRaidClick() {
    // Opens the lobby only; the run itself starts from OnRaidLevelClick in OnEvent, with the
    // chosen level.
    RaidLobby::Open();
}

// The colosseum fields a team of heroes already played, and the Berserker's line is the first it asks for.
void UIStageStateWorldMap::OnBattleClick() {
    const auto axe = DataManager::GameData().GetFactoryLineData(eClassType::Axe);
    // Tests the best level ever reached, not the current one, so a line whose level has dropped
    // since still opens the colosseum. A missing line or a best level of 0 ends the click
    // silently.
    if (!axe || axe->bestLevel <= 0) return;
    UIPopupManager::Instance()
        ->SetPopup<UIColosseumPopup>()
        ->OnCloseCallback([] { NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldMapPvP}); })
        ->OnBuild();
}

void UIStageStateWorldMap::OnBossChallengeClick() {
    // As with the raid, the run waits for its own message, which carries a string to
    // BossChallengeRun.
    BossChallengeLobby::Open();
}
