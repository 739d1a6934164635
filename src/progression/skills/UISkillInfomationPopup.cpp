/*
 * Fills two popups, one with the details of a single skill and one with the level and power of the
 * skills taken together. The first is handed its skill through SetSkillData before it is built,
 * and OnRenewal then reads the table row and the level from it. Its button runs whatever ok
 * callback the opener gave. The second needs nothing from its opener and reads the totals from the
 * game data as it enters.
 */
#include "progression/skills/UISkillInfomationPopup.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/ability/ElementalData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skill/SkillLevels.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/skills/SkillTexts.h"
#include "ui/framework/widgets/UIItemIconNText.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UISkillInfomationPopup);
REGISTER_COMPONENT(UISkillPowerPopup);

void UISkillInfomationPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextSkillName", TextSkillName);
    bind.Field("TextSkillLevel", TextSkillLevel);
    bind.Field("TextSkillMpCost", TextSkillMpCost);
    bind.Field("TextSkillDesc", TextSkillDesc);
    bind.Field("TextEquip", TextEquip);
    bind.Field("ImageSkillIcon", ImageSkillIcon);
    bind.Field("ImageElemental", ImageElemental);
    bind.Field("UIINSkillAbility1", UIINSkillAbility1);
    bind.Field("UIINSkillAbility2", UIINSkillAbility2);
    bind.Field("UIINSkillAbility3", UIINSkillAbility3);
    bind.Field("BtnEquip", BtnEquip);
    bind.Action("OnEquipClick", &UISkillInfomationPopup::OnEquipClick);
}

// Returns the popup so that the opener can chain the callback and the build. The popup shares
// ownership, so the skill lives as long as the popup holds it.
UISkillInfomationPopup* UISkillInfomationPopup::SetSkillData(std::shared_ptr<::SkillData> skill) {
    SkillData = std::move(skill);
    return this;
}

// Dereferences both the skill and its row at once, so the skill must be set first; ShowSkill in
// UIStageStateSkill looks the row up before it opens this popup.
void UISkillInfomationPopup::OnRenewal() {
    const TableSkillData& row = *DataManager::GetTableSkillData(SkillData->Key);
    const int level = SkillData->level;
    TextSkillName->SetLabel(row.nameKey);
    TextSkillLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), level));
    TextSkillMpCost->SetText(ToText(SkillTexts::ManaCost(row)));
    TextSkillDesc->SetLabel(row.descKey);
    ImageSkillIcon->SetSprite(row.IconName);
    ImageElemental->SetSprite(ElementalData(row.elementalKey).GetSprite());

    // Effect and duration are worked out for the current level, while mana comes from the row
    // alone.
    SkillTexts::ShowEffect(*UIINSkillAbility1, row,
                           SkillTexts::EffectValue(row, SkillTexts::EffectPercent(row, level)));
    SkillTexts::ShowDuration(*UIINSkillAbility2, row,
                             SkillTexts::DurationValue(row, SkillLevels::Duration(row, level)));
    SkillTexts::ShowMana(*UIINSkillAbility3, row);

    // Only the label follows the equipped state.
    const bool isEquipped = GameData_SkillData_Extensions::IsEquip(*SkillData);
    TextEquip->SetLabel(isEquipped ? TableKeys::Localize_Popup40 : TableKeys::Localize_Popup21);
    BtnEquip->SetActive(!SkillData->isLock);
}

void UISkillPowerPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TxtDesc", TxtDesc);
    bind.Field("TxtLv", TxtLv);
    bind.Field("TxtPower", TxtPower);
}

void UISkillPowerPopup::OnEnter() {
    UIBasePopup::OnEnter();
    GameData& game = DataManager::GameData();
    TxtDesc->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup162),
                            DataManager::GetDefineValue(TableKeys::Define_SKILL_POWER_VALUE)));
    TxtLv->SetText(ToText(game.GetAllSkillLevel()));
    // The power is a multiplier in which 1 means no bonus: 1.25 gives (1.25 - 1) * 100, shown as
    // 25%.
    TxtPower->SetText(Format("{0:0}%", (game.SkillPower() - 1) * 100));
}
