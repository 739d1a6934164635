/*
 * Spends the run's CurrentBossChallengeMP on skills and shows how fast it refills. Entering marks
 * gold skills unavailable, and the click handler refuses them again by the same test. A click
 * passes through the checks, then payment, time stamp, cast, screen renewal and quest counts, in
 * that order. A refused click returns before any of that state is changed.
 */
#include "modes/bosschallenge/UIStageStageBossChallengeSkill.h"

#include <algorithm>

#include "battle/skills/SkillManager.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "flow/states/GameStateManager.h"
#include "progression/skills/UISkillSlot.h"
#include "ui/framework/toasts/UIToastManager.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/Skill.h"

REGISTER_COMPONENT(UIStageStageBossChallengeSkill);

namespace {

// What a quest about using skills may count.
constexpr int kQuestCasts = 1;
// A second condition under the same SkillUse timing, reported with the mana paid instead of a
// single cast.
constexpr int kQuestManaSpent = 101;

// They pay gold, which a challenge has none of.
bool IsGoldSkill(std::string_view key) {
    return key == TableKeys::Skill_GhostGold_251010007 || key == TableKeys::Skill_StatueGold_251010005;
}

float MaxMp() {
    return static_cast<float>(GameData_User_Extensions::GetMaxMp(DataManager::UserData()));
}

}  // namespace

void UIStageStageBossChallengeSkill::OnEnter() {
    UIBaseStageStateSkill::OnEnter();
    for (UISkillSlot* slot : SkillSlot) {
        const SkillSlotData* data = slot->SkillSlotData.get();
        // An empty slot has to be skipped before the next line reads its skillData.
        if (!data || GameData_SkillSlotData_Extensions::IsEmpty(*data)) continue;
        if (IsGoldSkill(data->skillData->Key)) slot->SetAvailable(false);
    }
}

void UIStageStageBossChallengeSkill::OnRenewalMp() {
    const GameData& game = DataManager::GameData();
    // The skin effect multiplies the table's gain: a recovery of 2 with an effect value of 1.5 is
    // shown as 3 per interval.
    const float gain = DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY) *
                       game.GetSkinEffectValue(eSkinSetEffectType::RaidMPRecoveryRate);
    const double interval = DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY_SECOND_RAID);
    ShowMp(game.CurrentBossChallengeMP, gain,
           TimerManager::GetTimeName(TimeSpan::FromSeconds(interval), eTimeFlag::Second));
}

void UIStageStageBossChallengeSkill::OnEventSkillSlotClick(int /*slotIndex*/, SkillSlotData* slotData) {
    if (!slotData || GameData_SkillSlotData_Extensions::IsEmpty(*slotData)) return;
    SkillData& skill = *slotData->skillData;
    const TableSkillData* row = DataManager::GetTableSkillData(skill.Key);
    if (!row || IsGoldSkill(skill.Key)) return;

    GameData& game = DataManager::GameData();
    // The cost after skin effects is the one that counts; the check, the payment and the mana
    // quest below share this figure.
    const int cost = game.GetSkinEffectSkillMpCost(row->mpCost);
    // Mana equal to the cost is enough: 30 mana pays for a cost of 30 and leaves 0.
    if (game.CurrentBossChallengeMP < static_cast<float>(cost)) {
        const std::string text = LocalizeManager::Localize(TableKeys::Localize_ToastMassage03);
        return UIToastManager::Instance()->SetToastText(text)->OnBuild();
    }

    game.CurrentBossChallengeMP = std::clamp(game.CurrentBossChallengeMP - static_cast<float>(cost), 0.0f, MaxMp());
    // Stamped before the renewal below, so that the cool-down it arms starts from this cast.
    skill.useTime = UtilTime::Now();
    SkillManager::Instance()->OnSkill(skill);
    // This also covers the slot and arms the timer of its cool-down.
    GameStateManager::Instance()->OnRenewalUIStage(eGameState::BossChallenge);
    game.OnEventQuest(eQuestTimingType::SkillUse, kQuestCasts, 0, 1, 1);
    // A cast that cost 30 adds 30 here, and 1 to the count of casts above.
    game.OnEventQuest(eQuestTimingType::SkillUse, kQuestManaSpent, 0, cost, 1);
}
