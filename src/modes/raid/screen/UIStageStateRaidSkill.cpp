/*
 * Shows the raid's mana and casts skills from it. OnRenewalMp draws the bar from CurrentRaidMP in
 * GameData, and OnEventSkillSlotClick checks a press, takes the mana, casts, renews the raid
 * screen and reports to the quests. The two gold skills are kept out at both ends: OnEnter marks
 * their slots unavailable, and a click on one is turned away.
 */
#include "modes/raid/screen/UIStageStateRaidSkill.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/Skill.h"
#include "battle/skills/SkillManager.h"
#include "core/UtilText.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/states/GameStateManager.h"
#include "progression/skills/UISkillSlot.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIStageStateRaidSkill);

namespace {

constexpr Color kManaColor = Color::Bytes(61, 175, 255);
constexpr Color kFullManaColor = Color::Bytes(190, 61, 255);
// What a quest about using skills may count.
constexpr int kQuestCasts = 1;
constexpr int kQuestManaSpent = 101;

}  // namespace

bool UIStageStateRaidSkill::IsGoldSkill(std::string_view skillKey) {
    return skillKey == TableKeys::Skill_GhostGold_251010007 || skillKey == TableKeys::Skill_StatueGold_251010005;
}

void UIStageStateRaidSkill::OnEnter() {
    UIBaseStageStateSkill::OnEnter();
    for (UISkillSlot* slot : SkillSlot) {
        const auto& data = slot->SkillSlotData;
        // A slot may have no data or no valid skill, so both are ruled out before the key is read.
        if (!data || !GameData_SkillData_Extensions::IsValid(data->skillData)) continue;
        if (IsGoldSkill(data->skillData->Key)) slot->SetAvailable(false);
    }
}

void UIStageStateRaidSkill::OnRenewalMp() {
    const GameData& game = DataManager::GameData();
    const int maxMp = GameData_User_Extensions::GetMaxMp(game.userData);
    SliderMp->SetValue(game.CurrentRaidMP / static_cast<float>(maxMp));
    // Coloured by the slider's own value, so the full colour comes exactly with a full bar: 150 of
    // 150 gives 1, while 149 keeps the usual blue.
    ImageSliderFill->SetColor(SliderMp->Value() >= 1 ? kFullManaColor : kManaColor);
    TextMp->SetText(Format("{0} / {1}", ToText(game.CurrentRaidMP), maxMp));
    // The skin's value multiplies the table's: a base of 2 with a skin value of 1.5 shows 3. This
    // only writes the text; no mana is added here.
    const float recovery = DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY) *
                           game.GetSkinEffectValue(eSkinSetEffectType::RaidMPRecoveryRate);
    const TimeSpan period =
        TimeSpan::FromSeconds(DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY_SECOND_RAID));
    TextMpRecovery->SetText(Format("{0} {1} / {2}", LocalizeManager::Localize(TableKeys::Localize_Popup56),
                                   ToText(recovery), TimerManager::GetTimeName(period, eTimeFlag::Second)));
}

void UIStageStateRaidSkill::OnEventSkillSlotClick(int /*slotIndex*/, SkillSlotData* slotData) {
    if (!slotData || GameData_SkillSlotData_Extensions::IsEmpty(*slotData)) return;
    SkillData& skill = *slotData->skillData;
    if (IsGoldSkill(skill.Key)) return;
    const TableSkillData* row = DataManager::GetTableSkillData(skill.Key);
    if (!row) return;

    GameData& game = DataManager::GameData();
    // Skins can change the price, so the check, the payment and the quest report all use this cost
    // and not the table's.
    const int cost = game.GetSkinEffectSkillMpCost(row->mpCost);
    // Exactly enough is enough: a cost of 30 with 30 mana casts and leaves 0. Short of it, the
    // toast is all that happens, with no mana taken and no use time set.
    if (game.CurrentRaidMP < static_cast<float>(cost)) {
        const std::string text = LocalizeManager::Localize(TableKeys::Localize_ToastMassage03);
        return UIToastManager::Instance()->SetToastText(text)->OnBuild();
    }

    game.CurrentRaidMP = std::clamp(game.CurrentRaidMP - static_cast<float>(cost), 0.0f,
                                    static_cast<float>(GameData_User_Extensions::GetMaxMp(game.userData)));
    // Stamped before the cast and the renewal, so both find the time of this use and not that of
    // the one before.
    skill.useTime = UtilTime::Now();
    SkillManager::Instance()->OnSkill(skill);
    // This also covers the slot and arms the timer of its cool-down.
    GameStateManager::Instance()->OnRenewalUIStage(eGameState::Raid);
    // One cast makes two reports: the first counts 1 use, the second the mana paid, so a skill
    // that cost 30 adds 1 to the one and 30 to the other.
    game.OnEventQuest(eQuestTimingType::SkillUse, kQuestCasts, 0, 1, 1);
    game.OnEventQuest(eQuestTimingType::SkillUse, kQuestManaSpent, 0, cost, 1);
}
