/*
 * Handles two flows of mana. A tap on a slot checks the price, takes the mana, casts the skill and
 * has the world screen redrawn. The fairy's gift hooks this bar onto a timer started elsewhere,
 * whose ticks move the gauge and add mana until it completes. Both read the saved game at the time
 * of use, and a lock hides only the inner node.
 */
#include "ui/screens/world/UIStageStateWorldSkill.h"

#include "battle/skills/SkillManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/states/GameStateManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/toasts/UIToastManager.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UIStageStateWorldSkill);

namespace {

// What a quest about using skills may count.
constexpr int kQuestCasts = 1;
constexpr int kQuestManaSpent = 101;

// Dereferenced without a test, so the game data must hold an entry for the mana booster whenever
// this is called.
const FairyBoosterData& ManaBooster() {
    return *DataManager::GameData().GetFairyBoosterData(eFairyBoosterType::Mp);
}

}  // namespace

void UIStageStateWorldSkill::Bind(Binder& bind) {
    UIBaseStageStateSkill::Bind(bind);
    bind.Field("inner", inner);
}

void UIStageStateWorldSkill::OnEnter() {
    UIBaseStageStateSkill::OnEnter();
    // The exchange returns the old value, so only the first entry registers this bar with the
    // unlock manager; later ones stop here.
    if (std::exchange(isInit, true)) return;
    ContentUnlockManager::Instance()->AssignIContentAccess(eContentUnlock::UIStageSkill, this);
}

void UIStageStateWorldSkill::OnClear() {
    UIBaseStageStateSkill::OnClear();
    // Ends the ticks along with the gauge, so none of them goes on working for a bar that has been
    // cleared.
    TimerManager::Instance()->StopTimer(ManaBooster().Key);
    SliderMpBooster->SetActive(false);
}

void UIStageStateWorldSkill::OnEventSkillSlotClick(int /*slotIndex*/, SkillSlotData* slotData) {
    if (!slotData || GameData_SkillSlotData_Extensions::IsEmpty(*slotData)) return;
    SkillData& skill = *slotData->skillData;
    const TableSkillData* row = DataManager::GetTableSkillData(skill.Key);
    if (!row) return;

    GameData& game = DataManager::GameData();
    const int cost = game.GetSkinEffectSkillMpCost(row->mpCost);
    // The price is the one after skin effects, and mana equal to it is enough. Everything that
    // could refuse the cast lies above the payment.
    if (game.userData.mp < cost) {
        const std::string text = LocalizeManager::Localize(TableKeys::Localize_ToastMassage03);
        return UIToastManager::Instance()->SetToastText(text)->OnBuild();
    }

    GameData_User_Extensions::SubMP(game.userData, cost);
    // Stamped before the cast and the redraw, so that the cool-down is counted from this tap.
    skill.useTime = UtilTime::Now();
    SkillManager::Instance()->OnSkill(skill);
    // This also covers the slot and arms the timer of its cool-down.
    GameStateManager::Instance()->OnRenewalUIStage(eGameState::World);
    game.OnEventQuest(eQuestTimingType::SkillUse, kQuestCasts, 0, 1, 1);
    // One cast makes two reports: the first counts 1 use, the second the mana paid, such as 30 for
    // a price of 30.
    game.OnEventQuest(eQuestTimingType::SkillUse, kQuestManaSpent, 0, cost, 1);
}

void UIStageStateWorldSkill::OnFairyMpBoosterEffect() {
    const FairyBoosterData& booster = ManaBooster();
    // Looks the timer up and never creates it. If it is missing or the booster is over, the gauge
    // is hidden and no handler is attached.
    Timer* timer = TimerManager::Instance()->GetTimer(booster.Key);
    const bool isRunning = timer && FairyBoosterDataExtensions::IsBooster(booster);
    SliderMpBooster->SetActive(isRunning);
    if (!isRunning) return;

    const bool isByVideo = booster.rewardType == eFairyRewardType::Ads;
    ImageMpBoosterCase->SetSprite(isByVideo ? "ui_b40" : "ui_b37");
    ImageMpBoosterInjector->SetSprite(isByVideo ? "ui_b41" : "ui_b38");
    boosterTotal = GameData_User_Extensions::GetMpRecovery(DataManager::UserData());
    boosterShown = 0;
    timer->AddEvent({this, &UIStageStateWorldSkill::OnBoosterTick})
        ->AddComplete({this, &UIStageStateWorldSkill::OnBoosterComplete});
}

void UIStageStateWorldSkill::OnBoosterTick(double /*elapsed*/) {
    // With 15 of 60 seconds gone and a total of 40, the share is 0.75 and 30 mana are left. The
    // clamp holds the gauge at zero if the time overshoots.
    const float shareLeft = Clamp01(1 - ManaBooster().curTime / ManaBooster().duration);
    const int manaLeft = SaturateCast<int>(shareLeft * static_cast<float>(boosterTotal));
    SliderMpBooster->SetValue(shareLeft);
    TextMpBooster->SetText(ToText(manaLeft));
    // Stores the new number and compares the old one; a tick that does not change the whole number
    // ends here.
    if (std::exchange(boosterShown, manaLeft) == manaLeft) return;

    GameData_User_Extensions::AddMP(DataManager::UserData(), 1);
    OnRenewalMp();
}

// Redraws the mana once more, since the last tick may have ended without doing so.
void UIStageStateWorldSkill::OnBoosterComplete() {
    SliderMpBooster->SetActive(false);
    OnRenewalMp();
}

bool UIStageStateWorldSkill::IsContentUnlockable() const {
    return ContentUnlockManager::IsTutorialReached(eTutorialState::Skill);
}

void UIStageStateWorldSkill::SetUnlock() {
    inner->SetActive(true);
}

// Only the inner node is switched off; this component's own node is left as it is.
void UIStageStateWorldSkill::SetLock() {
    inner->SetActive(false);
}
