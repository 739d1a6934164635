// What the world puts to the player once nothing else has their attention.
#include "battle/world/ProgressReports.h"
#include "battle/world/StageStateWorld.h"
#include "core/bus/EventManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "flow/notice/NoticeIconManager.h"
#include "flow/offline/UIOfflineRewardPopup.h"
#include "flow/states/GameStateManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "flow/unlock/UIContentUnlockEffectPopup.h"
#include "shop/notices/UIHeroPackagePopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/UIItemRequestReview.h"
#include "ui/screens/UIUserLevelUpPopup.h"
#include "ui/screens/main/UIManager.h"

#include "TableKeys/Define.h"

namespace {

namespace User = GameData_User_Extensions;

constexpr float kLevelUpManaRate = 0.5f;

bool IsPlayerBusy() {
    return !UIPopupManager::Instance()->IsEmptyPopup() || DataManager::GameData().IsTutorial();
}

int LevelUpJewels(int level) {
    const float perLevel = DataManager::GetDefineValue(TableKeys::Define_REWARDGEM_USERLVUP_INCREASE);
    return SaturateAdd(CeilToInt(perLevel * static_cast<float>(level)),
                       DataManager::GetDefineInt(TableKeys::Define_REWARDGEM_USERLVUP));
}

// Answers the share of the mana bar that was given.
float RefillMana(UserData& user) {
    if (user.level <= DataManager::GetDefineInt(TableKeys::Define_MERGE_STATE_BUTTON_UNLOCK_LEVEL)) return 0;
    User::AddMP(user, SaturateCast<int>(kLevelUpManaRate * static_cast<float>(User::GetMaxMp(user))));
    EventManager::Instance()->OnEvent(eMessage::OnEnterWorldSkill);
    return kLevelUpManaRate;
}

eTutorialState DueTutorial() {
    using enum eTutorialState;
    const GameData& game = DataManager::GameData();
    if (!game.IsTutorialComplete(FactoryPurchase)) return Clicker;
    if (!game.IsTutorialComplete(FactoryManagement) && game.IsTutorialComplete(ItemDraw)) return FactoryManagement;
    // Reached or passed: one kill may pay for two levels, whose level-ups show one after the other, and the lesson
    // that opens the quests must still come after the second.
    const int questLevel = DataManager::GetDefineInt(TableKeys::Define_QUEST_STATE_BUTTON_UNLOCK_LEVEL);
    return !game.IsTutorialComplete(Quest) && game.userData.level >= questLevel ? Quest : None;
}

template <class... Popups>
bool IsOneOf(UIBasePopup* popup) {
    return (dynamic_cast<Popups*>(popup) || ...);
}

}  // namespace

bool StageStateWorld::IsPlayerFree() {
    return DataManager::GameData().CurrentGameState == eGameState::World && !IsPlayerBusy();
}

void StageStateWorld::RunPromptChain() {
    if (!CheckLevelUpEffect() && !CheckRequestReview()) CheckTutorial();
}

void StageStateWorld::CallbackClosePopup(UIBasePopup* popup) {
    // A level-up goes on from its own close, once what it opened is on screen; and an unlock's celebration closed on
    // the world lets the next of them, or the lesson that waited, come.
    const bool isWorldCelebration =
        IsOneOf<UIContentUnlockEffectPopup>(popup) && DataManager::GameData().CurrentGameState == eGameState::World;
    if (IsOneOf<UIFactoryLinePopup, UIOfflineRewardPopup, UIItemRequestReview>(popup) || isWorldCelebration) {
        RunPromptChain();
    }
}

bool StageStateWorld::CheckLevelUpEffect() {
    UserData& user = DataManager::UserData();
    // Only an open popup is in the way: one that waits hidden for its turn is not.
    const GameData& game = DataManager::GameData();
    const bool isBusy =
        game.CurrentGameState != eGameState::World || UIPopupManager::Instance()->CurrentPopup() || game.IsTutorial();
    if (!User::IsExpFull(user) || isBusy) return false;
    const int oldPieceMax = User::GetNormalPieceMaxCount(user);
    const int oldSlotCount = User::GetMaxMergeSlotCount(user);
    if (!User::UpdateLevelUp(user)) return false;

    User::UpdateSkillSlotUnlock(user);
    const int pieceMax = User::GetNormalPieceMaxCount(user);
    const int pieces = std::max(0, pieceMax - user.piece);
    User::SetNormalPieceFull(user);
    const float manaRate = RefillMana(user);
    // The bar keeps the old count until the popup's jewels have flown to it.
    UIManager::Instance()->OnRenewalGoods();
    const int jewels = LevelUpJewels(user.level);
    User::AddJewel(user, jewels);

    UIPopupManager::Instance()
        ->AddPopup<UIUserLevelUpPopup>()
        ->SetUserLevel(user.level)
        ->SetPieceMax(oldPieceMax, pieceMax)
        ->SetPieceFull(pieces)
        ->SetMergeSlot(oldSlotCount, User::GetMaxMergeSlotCount(user))
        ->SetMPRecovery(manaRate)
        ->SetRewardJewelActive(jewels)
        ->OnCloseCallback([this] { OnLevelUpClosed(); })
        ->OnBuild();
    NoticeIconManager::Instance()->OnRenewalNotice(
        {eNoticeIconType::SkillDraw, eNoticeIconType::SkillTab, eNoticeIconType::WorldMapTab});
    ProgressReports::UserLevel();
    GameStateManager::Instance()->OnRenewal();
    return true;
}

// What the level opened celebrates before the next level-up shows, which otherwise would open first, under the
// celebrations of a level the player has not yet seen, and would keep that level's lesson away.
void StageStateWorld::OnLevelUpClosed() {
    EventManager::Instance()->OnEvent(eMessage::OnUserLevelUp);
    ContentUnlockManager::Instance()->UnlockTiming(eUnlockTiming::LevelUp);
    CheckTutorial();
    CheckHeroPackage();
    RunPromptChain();
}

bool StageStateWorld::CheckRequestReview() {
    const StageData& stage = DataManager::StageData();
    const bool isDue =
        IsPlayerFree() && UIItemRequestReview::IsRequestReviewPassible() &&
        DataManager::GetDefineValue(TableKeys::Define_ADVENTURE_BUTTON_UNLOCK_LEVEL) <= stage.bestStage &&
        DataManager::GetDefineValue(TableKeys::Define_REVIEW_STAGE) <= stage.currentStage;
    if (isDue) UIPopupManager::Instance()->SetPopup<UIItemRequestReview>()->OnBuild();
    return isDue;
}

void StageStateWorld::CheckTutorial() {
    if (IsPlayerBusy()) return;
    if (const eTutorialState due = DueTutorial(); due != eTutorialState::None) {
        TutorialManager::Instance()->OnTutorial(due, true);
    }
}

void StageStateWorld::CheckHeroPackage() {
    if (IsPlayerBusy()) return;
    const auto package = DataManager::GameData().GetHeroPackageData();
    if (!package) return;
    package->isShowing = true;
    package->dataTime = UtilTime::Now();
    package->levelPackageOpen = DataManager::UserData().level;
    UIPopupManager::Instance()->AddPopup<UIHeroPackagePopup>()->SetData(package)->OnBuild();
}
