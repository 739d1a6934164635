/*
 * Passes the screen's life cycle, its bus messages and the monster's values on to the battle
 * display and the skill bar that a subclass supplies. It keeps no state of its own. Both parts are
 * fetched anew at each call and used without a null test, so a subclass must have them ready
 * before the screen starts.
 */
#include "ui/screens/stage/UIBaseStageStateBattleField.h"

#include "battle/units/BaseUnit.h"
#include "core/bus/EventMessage.h"
#include "core/scene/ResolutionManager.h"
#include "data/state/skill/SkillData.h"
#include "ui/screens/stage/UIBaseStageBattle.h"
#include "ui/screens/stage/UIBaseStageStateSkill.h"

void UIBaseStageStateBattleField::OnStart() {
    // The base class hides the screen here; it appears only on entering.
    UIBaseStageState::OnStart();
    BaseBattle()->OnStart();
    GetNode()->SetWidth(ResolutionManager::Instance()->width);
}

void UIBaseStageStateBattleField::OnEnter() {
    UIBaseStageState::OnEnter();
    BaseBattle()->OnEnter();
    BaseSkill()->OnEnter();
}

void UIBaseStageStateBattleField::OnLeave() {
    UIBaseStageState::OnLeave();
    BaseBattle()->OnLeave();
    BaseSkill()->OnLeave();
}

void UIBaseStageStateBattleField::OnRenewal() {
    BaseBattle()->OnRenewal();
    // Entering, rather than renewing, binds the slots again, so a changed set of skills shows up;
    // it ends in a renewal of mana and timers anyway.
    BaseSkill()->OnEnter();
}

void UIBaseStageStateBattleField::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnSkillSlotClick:
            return BaseSkill()->OnEventSkillSlotClick(message.GetInt(0), message.GetData<SkillSlotData>(0));
        case eMessage::OnEnterWorldSkill: return BaseSkill()->OnEnter();
        case eMessage::OnRenewalWorldSkill: return BaseSkill()->OnRenewal();
        case eMessage::OnRenewalWorldExpEffect: return BaseBattle()->OnExpTextEffect(message.GetInt(0));
        case eMessage::OnRenewalAbnormalMonster:
            // A message without a list leaves the marks alone, whereas an empty list is passed on
            // and clears them.
            if (const auto* keys = message.GetData<std::vector<std::string>>(0)) {
                BaseBattle()->OnRenewalMonsterAbnormalMark(*keys);
            }
            return;
        case eMessage::OnStartBattle: return BaseBattle()->StartBattle();
        // The unit may be null: the base display's EndBattle tests for it and then leaves the bar
        // as it is.
        case eMessage::OnDeadMonster: return BaseBattle()->EndBattle(message.GetData<BaseUnit>(0));
        default: return;
    }
}

void UIBaseStageStateBattleField::OnClear() {
    BaseBattle()->OnClear();
    BaseSkill()->OnClear();
}

void UIBaseStageStateBattleField::OnMonsterHP(const AbilityData& ability) {
    BaseBattle()->OnMonsterHP(ability);
}

void UIBaseStageStateBattleField::OnMonsterDamageText(const Infinite& damage, std::string_view elementalKey,
                                                      bool isCritical) {
    BaseBattle()->OnMonsterDamageTextEffect(damage, elementalKey, isCritical);
}

void UIBaseStageStateBattleField::OnBossCoolTime(float curTime, float maxTime) {
    BaseBattle()->OnMonsterCoolTime(curTime, maxTime);
}
