/*
 * Hosts the two quest tabs and pays out what they claim. SelectTab swaps the active frame through
 * SetCurrentState, so a frame is left before the next one is entered. A message goes to the active
 * frame first; if it is a claim, the popup then adds the reward, saves, and renews the notice
 * marks.
 */
#include "ui/screens/quest/UIQuestPopup.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestExtensions.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "ui/framework/SortingOrder.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/widgets/ToggledObjects.h"
#include "ui/screens/main/RewardFlight.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIState.h"
#include "ui/screens/main/UIStateTab.h"
#include "ui/screens/quest/UIBaseQuestFrame.h"

REGISTER_COMPONENT(UIQuestPopup);

namespace {

constexpr RewardFlight kFlight{.iconSize = 125, .sortingOrder = SortingOrder::kTopIcons};
constexpr int kMinJewelIcons = 10;
constexpr int kMaxJewelIcons = 30;
constexpr int kMaxCoinIcons = 10;

// The number of icons is for show and is held between 1 and 10: an amount of 3 flies three icons,
// 250 flies ten. The World tab is used without a null check, so the tab bar must have one.
void FlyCoins(eCoinType coin, int amount, Vec2 start) {
    Node* tab = UIManager::Instance()->State->GetToggledObject(eGameState::World)->GetNode();
    kFlight.Fly(coin, std::clamp(amount, 1, kMaxCoinIcons), start, tab);
}

// The box that is shown and the box that is added are the same RewardData, so the popup and the
// grant cannot differ.
void GrantBox(const RewardData& box, std::string_view descriptionKey) {
    UIPopupManager::Instance()
        ->AddPopup<UIRewardEffectPopup>()
        ->SetData({box})
        ->SetDescription({LocalizeManager::Localize(descriptionKey)})
        ->OnBuild();
    DataManager::GameData().AddReward(box);
}

}  // namespace

void UIQuestPopup::Initialize() {
    UIBasePopup::Initialize();
    // SetCurrentState leaves only the frame it knows about, so all of them are put out first;
    // otherwise a frame left active in the layout would show beside the chosen one.
    for (UIBaseQuestFrame* frame : StateList) frame->SetActive(false);
    SelectTab(CurrentTab);
}

void UIQuestPopup::OnRenewal() {
    const QuestData& quests = DataManager::UserData().questData;
    NoticeIconDailyTab->OnRenewal(GameData_QuestDaily_Extensions::GetNoticeMarkType(quests.dailyData));
    NoticeIconAchievementTab->OnRenewal(
        GameData_QuestAchievement_Extensions::GetNoticeMarkType(quests.achievementData));
    NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldQuest, eNoticeIconType::WorldTab});
}

void UIQuestPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // Gives the open frame its OnLeave, which for the daily tab stops the countdown.
    SetCurrentState(nullptr);
    NoticeIconManager::Instance()->OnRenewalNotice(eNoticeIconType::WorldMapTab);
}

// Needs a current frame, so a tab must be selected before messages arrive. Integers 0 and 1 and
// vector 0 are the type, amount and start that SendQuestClaim packs, and must keep that order. A
// swapped task is no claim and ends after the frame has redrawn.
void UIQuestPopup::OnEvent(EventMessage& message) {
    currentState->OnEvent(message);
    if (!IsQuestClaim(message.Id())) return;
    OnRewardEffect(static_cast<eRewardType>(message.GetInt(0)), message.GetInt(1), message.GetVec2(0));
    OnRenewal();
}

// The tab's number is both the toggle's index and the position in StateList, so the frames must be
// listed as daily, then achievements. A missing frame makes at() throw.
void UIQuestPopup::SelectTab(eQuestTab tab) {
    CurrentTab = tab;
    for (ToggledObjects* toggle : ToggleList) toggle->SetSwitch(toggle->Index == static_cast<int>(tab));
    SetCurrentState(StateList.at(static_cast<std::size_t>(tab)));
}

void UIQuestPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("Frames", StateList);
    bind.Field("QuestTabs", ToggleList);
    bind.Field("MarkDaily", NoticeIconDailyTab);
    bind.Field("MarkAchievement", NoticeIconAchievementTab);
    bind.Action("OnTabClick", &UIQuestPopup::SelectTab);
}

void UIQuestPopup::SetCurrentState(UIBaseQuestFrame* frame) {
    if (currentState) currentState->OnLeave();
    currentState = frame;
    if (frame) frame->OnEnter();
}

void UIQuestPopup::OnRewardEffect(eRewardType rewardType, int amount, Vec2 start) {
    UserData& user = DataManager::UserData();
    switch (rewardType) {
        case eRewardType::NormalEquipment: GrantBox({rewardType, amount, ""}, TableKeys::Localize_Shop33); break;
        case eRewardType::HighEquipment: GrantBox({rewardType, amount, ""}, TableKeys::Localize_Shop34); break;
        case eRewardType::Jewel:
            GameData_User_Extensions::AddJewel(user, amount);
            // Only the icons are clamped, while the full amount is added above: 5 jewels fly as 10
            // icons and 200 as 30.
            kFlight.FlyJewels(std::clamp(amount, kMinJewelIcons, kMaxJewelIcons), start);
            break;
        case eRewardType::WeaponCoin:
            GameData_User_Extensions::AddWeaponCoin(user, amount);
            FlyCoins(eCoinType::Weapon, amount, start);
            break;
        case eRewardType::HelmetCoin:
            GameData_User_Extensions::AddHelmetCoin(user, amount);
            FlyCoins(eCoinType::Helmet, amount, start);
            break;
        default: return;
    }
    // Rows set their claim marks before they send the claim, so this one save holds both the mark
    // and the reward.
    DataManager::SaveData();
}
