/*
 * Shows a line's hero, level and figures, and what the next level would bring. OnEnter stores the
 * line and state first, then renews each part from them. The gains come from OneLevelHigher, which
 * raises a scratch record, so the same rules give both the present and the coming figures.
 * OnRenewalGold is also called alone when only the gold has changed.
 */
#include "factory/management/UIFactoryLinePopupCharacter.h"

#include "TableKeys/Localize.h"
#include "battle/units/ItemAttacher.h"
#include "core/UtilText.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/skin/SkinData.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "factory/widgets/UIFactoryLineInfo.h"
#include "factory/widgets/UIFactoryLineUpgradeButton.h"
#include "flow/LocalizeManager.h"
#include "progression/items/UIItemCoins.h"
#include "progression/skins/SkinLooks.h"
#include "ui/framework/widgets/UIAbility.h"
#include "ui/framework/widgets/UICoin.h"

REGISTER_COMPONENT(UIFactoryLinePopupCharacter);

namespace {
namespace Lines = FactoryDataExtensions;
using namespace TableKeys;

constexpr float kCostumePunch = 0.1f;
constexpr float kCostumePunchSeconds = 0.5f;

// The present value in white, and under it the change that the next level brings, if any.
void ShowStat(UIAbility& row, eAbilityType type, std::string_view nameKey, const std::string& value,
              const std::string& change = {}) {
    // A value of 12 with a change of +3 gives two lines, the 12 large and white and the +3 below
    // in the row's own style.
    const std::string present = Format("<color=white><size=30>{0}</size></color>", value);
    row.SetAbility(type, LocalizeManager::Localize(nameKey), change.empty() ? present : present + "\n" + change);
}

// Builds a second record from the line, with its items and costume brought up to date, and levels
// that one, so the player's line isn't raised by a preview. If the new level opens a grade, the
// grade is raised too, and the figures include its effect.
FactoryLineData OneLevelHigher(const FactoryLineData& line) {
    FactoryLineData next(line.Key);
    next.Initialize(line);
    Lines::UpdateItemData(next);
    Lines::UpdateSkinData(next);
    Lines::LevelUp(next, 1);
    if (Lines::IsGradeLevelUp(next)) Lines::UpdateGradeLevel(next);
    return next;
}
}  // namespace

void UIFactoryLinePopupCharacter::OnEnter(std::shared_ptr<::FactoryLineData> line, eGameState state) {
    // Must come first: the steps below dereference the stored line or choose by the state.
    FactoryLineData = std::move(line);
    StateType = state;
    // Levels can be bought only from the world's view; in a mode the button is hidden.
    UpgradeButton->SetActive(state == eGameState::World);
    UpgradeButton->OnEnter(FactoryLineData);
    RenewHero();
    RenewLevel();
    RenewStats();
    coins->OnRenewal();
    OnRenewalGold();
    // Each entry turns back to the power figure, even if the help was open before.
    isFactoryPowerView = true;
}

void UIFactoryLinePopupCharacter::OnRenewalGold() {
    UpgradeButton->OnRenewal();
    UICoinGold->SetCoin(Util::GetCurrencyText(DataManager::UserData().gold_inf, 0));
}

void UIFactoryLinePopupCharacter::EquiptAnimation_Skin() {
    Tweens::PunchScale(SkeletonCharacter->GetNode(), Vec2(kCostumePunch), kCostumePunchSeconds);
}

void UIFactoryLinePopupCharacter::OnRenewalHelp() {
    // The figure and its help share one flag with opposite signs, so just one of them is active.
    UIFactoryPower->SetActive(isFactoryPowerView);
    GoFactoryPowerHelp->SetActive(!isFactoryPowerView);
}

void UIFactoryLinePopupCharacter::OnHelpFactoryPowerClick() {
    isFactoryPowerView = !isFactoryPowerView;
    UIFactoryPower->ShowDescription();
}

void UIFactoryLinePopupCharacter::PlayOnce(std::string_view clip) {
    // An empty name, which WeaponAnimation can give, leaves the running clip alone. Any other clip
    // plays once, with the looping idle queued behind it.
    if (clip.empty()) return;
    SkeletonCharacter->SetAnimation(clip, false);
    SkeletonCharacter->AddAnimation("idle", true);
}

void UIFactoryLinePopupCharacter::Bind(Binder& bind) {
    bind.Field("SkeletonCharacter", SkeletonCharacter);
    // The same node is bound twice, once for its skeleton and once for the component that attaches
    // the items, so both act on one hero.
    bind.Field("SkeletonCharacter", ItemAttacher);
    bind.Field("TextName", TextName);
    bind.Field("TextType", TextType);
    bind.Field("TextLevel", TextLevel);
    bind.Field("TextMaxLevel", TextMaxLevel);
    bind.Field("UICoinGold", UICoinGold);
    bind.Field("coins", coins);
    bind.Field("UIFactoryPower", UIFactoryPower);
    bind.Field("GoFactoryPowerHelp", GoFactoryPowerHelp);
    bind.Field("UIAbilityPower", UIAbilityPower);
    bind.Field("UIAbilityAtk", UIAbilityAtk);
    bind.Field("UIAbilityHp", UIAbilityHp);
    bind.Field("UIAbilityProductSecond", UIAbilityProductSecond);
    bind.Field("UIAbilityLifeTime", UIAbilityLifeTime);
    bind.Field("UpgradeButton", UpgradeButton);
    bind.Field("SliderLevel", SliderLevel);
    bind.Action("OnHelpFactoryPowerClick", &UIFactoryLinePopupCharacter::OnHelpFactoryPowerClick);
    bind.Action("OnFactoryLineLevelUpClick", &UIFactoryLinePopupCharacter::OnFactoryLineLevelUpClick);
}

void UIFactoryLinePopupCharacter::OnFactoryLineLevelUpClick(int count) {
    UpgradeButton->OnHold(count);
}

void UIFactoryLinePopupCharacter::RenewHero() {
    ShowLineHero(*SkeletonCharacter, *ItemAttacher, *FactoryLineData);
    const TableFactoryLineData* lineRow = DataManager::GetTableFactoryLineData(FactoryLineData->Key);
    const auto* hero = lineRow ? DataManager::GetTableCharacterData(lineRow->unitKey) : nullptr;
    // The hero is found through the unit key of the line's row. If either row is missing, the name
    // and attack type keep their old text, though the hero is already dressed.
    if (!hero) return;
    TextName->SetLabel(hero->nameKey);
    TextType->SetText(LocalizeManager::LocalizeAttackType(static_cast<eAttackType>(hero->attackType)));
}

void UIFactoryLinePopupCharacter::RenewLevel() {
    // The level follows the rules of the popup's state, and the slider follows this level. The
    // best level comes straight from the record.
    const int level = Lines::GetLevel(*FactoryLineData, StateType);
    TextLevel->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_LevelShort), level));
    TextMaxLevel->SetText(Format(LocalizeManager::Localize(Localize_Popup139), FactoryLineData->bestLevel));

    SliderLevel->SetValue(UIFactoryLineInfo::GradeProgress(level));
}

void UIFactoryLinePopupCharacter::RenewStats() {
    const ::FactoryLineData& line = *FactoryLineData;
    const ::FactoryLineData nextLine = OneLevelHigher(line);
    const bool isArena = StateType == eGameState::Colosseum;
    // A duel has an ability calculation of its own. The next level is worked out by the world's
    // rules, since the gains appear only there.
    const AbilityData now =
        isArena ? Lines::GetPvPFactoryAbility(line, PVP_TEAM::MINE) : Lines::GetFactoryAbility(line, StateType);
    const AbilityData next = Lines::GetFactoryAbility(nextLine, eGameState::World);
    const auto show = [this](UIAbility& row, eAbilityType type, std::string_view nameKey, Infinite value,
                             Infinite then) {
        const bool showsGain = StateType == eGameState::World;
        // The gain is the difference: 100 now and 120 then show as +20. In a mode the text stays
        // empty, and ShowStat leaves the second line out.
        ShowStat(row, type, nameKey, Util::GetValueText(value),
                 showsGain ? "+" + Util::GetValueText(then - value) : "");
    };

    // A duel is one hero against one, so there the pace of the line does not count.
    const Infinite power =
        isArena ? now.GetDPS() * now.hp / now.GetDefRate() : now.GetPower() / Lines::GetFactoryLineProductSecond(line);
    // Outside the duel, power is divided by the seconds between heroes, so a faster line counts as
    // stronger. A power of 600 at 3 seconds gives 200; if the next level brings 660 at 2.5
    // seconds, that is 264, a gain of 64.
    show(*UIAbilityPower, eAbilityType::power, Localize_Ability7, power,
         next.GetPower() / Lines::GetFactoryLineProductSecond(nextLine));
    show(*UIAbilityAtk, eAbilityType::atk, Localize_Ability1, now.atk, next.atk);
    show(*UIAbilityHp, eAbilityType::hp, Localize_Ability2, now.hp, next.hp);
    UIAbilityPower->SetDescription(LocalizeManager::Localize(Localize_Popover1));
    // This figure comes from the whole game data, not from the line on show, so it doesn't change
    // with the arrows.
    UIFactoryPower->SetAbility(eAbilityType::factoryPower, LocalizeManager::Localize(Localize_Popup73), "{0:0.#}%",
                               DataManager::GameData().FactoryPower());
    UIFactoryPower->SetDescription(LocalizeManager::Localize(Localize_ETC3));

    // Both rows are hidden in a duel but still filled below.
    UIAbilityProductSecond->SetActive(!isArena);
    UIAbilityLifeTime->SetActive(!isArena);
    RenewTimes(nextLine);
}

void UIFactoryLinePopupCharacter::RenewTimes(const ::FactoryLineData& next) {
    const float seconds = Lines::GetFactoryLineProductSecond(*FactoryLineData);
    // Negative when the next level makes the line faster: from 3 to 2.9 seconds the change is
    // -0.1. It brings its own sign, so no plus is put before it, and unlike the gains above it
    // isn't limited to the world's state. No change leaves the second line out.
    const float change = Lines::GetFactoryLineProductSecond(next) - seconds;
    ShowStat(*UIAbilityProductSecond, eAbilityType::time, Localize_Ability9, Util::GetSecondsText(seconds, "0.#"),
             change != 0 ? Util::GetSecondsText(change, "0.#") : "");
    // Life time is shown without a change, as no value for the next level is worked out.
    ShowStat(*UIAbilityLifeTime, eAbilityType::lifeTime, Localize_Ability8,
             Util::GetSecondsText(Lines::GetLifeTime(*FactoryLineData)));
    UIAbilityLifeTime->SetDescription(LocalizeManager::Localize(Localize_Popover2));
}

// The weapon's best special attack, or else the plain one.
std::string_view UIFactoryLinePopupCharacter::WeaponAnimation() const {
    // Without a machine or a weapon no grade can yield an action, and the loop runs through to the
    // plain attack.
    const auto machine = Lines::GetMachineWeapon(*FactoryLineData);
    const ItemData* weapon = machine ? machine->ItemData().get() : nullptr;
    // The higher grade is tried first, so its action wins when the weapon has both.
    for (eGradeType grade : {eGradeType::SuperLegend, eGradeType::Legend}) {
        using ItemDataExtensions::GetItemOptionValueData;
        const auto* action =
            weapon ? GetItemOptionValueData<ItemOptionActiveSkillData, ItemOptionActionValueData>(*weapon, grade)
                   : nullptr;
        if (!action) continue;
        const TableItemActionData* row = DataManager::GetTableItemActionData(action->GetValue());
        // The first action found decides. If its row is missing the name is empty, and neither the
        // lower grade nor the plain attack is tried. The view points into the row's string.
        return row ? std::string_view(row->animationName) : "";
    }
    return "attack";
}
