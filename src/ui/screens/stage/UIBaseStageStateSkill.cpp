/*
 * Fills the skill slots from the game data, shows the player's mana, and arms a timer for each
 * skill still cooling down. Entering binds the slots and then renews mana and timers, which relies
 * on the slot data the widgets were given. Cool-downs are reckoned from each skill's stored time
 * of use, so that time, not the timer, is what decides how long is left.
 */
#include "ui/screens/stage/UIBaseStageStateSkill.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/skills/UISkillSlot.h"

namespace {
constexpr float kSlotLabelScale = 0.7f;
constexpr Color kManaColor = Color::Bytes(61, 175, 255);
constexpr Color kFullManaColor = Color::Bytes(190, 61, 255);
// Longer than any cool-down.
constexpr double kLongAgoSeconds = 10000;
}  // namespace

void UIBaseStageStateSkill::OnEnter() {
    const auto& slots = DataManager::GameData().SkillSlotDataList();
    const auto& unlockLevels = DataManager::GetDefineValueList(TableKeys::Define_SKILL_SLOT_UNLOCK_LEVEL_LIST);
    // Stops at the shorter list: with six widgets and four slots of data, the last two widgets are
    // left untouched.
    for (int i = 0; i < std::min(std::ssize(SkillSlot), std::ssize(slots)); ++i) {
        UISkillSlot& widget = *SkillSlot[i];
        widget.OnEnter(slots[i]);
        widget.SlotIndex = i;
        widget.OnPointActive(false);
        widget.SetLevelScale(kSlotLabelScale);
        widget.SetMpScale(kSlotLabelScale);
        // A slot past the end of the level list keeps the unlock level it had.
        if (i < std::ssize(unlockLevels)) widget.SetUnlockLevel(SaturateCast<int>(unlockLevels[i]));
    }
    OnRenewal();
}

void UIBaseStageStateSkill::OnClear() {
    for (const auto& slot : DataManager::GameData().SkillSlotDataList()) {
        // An empty slot has no skill whose timer or time of use could be reset.
        if (!GameData_SkillData_Extensions::IsValid(slot->skillData)) continue;
        TimerManager::Instance()->StopTimer(slot->skillData->Key);
        // Stopping the timer is not enough: the next renewal would arm it again from the old time
        // of use. Moving that time far into the past ends the cool-down itself.
        slot->skillData->useTime = UtilTime::Now().AddSeconds(-kLongAgoSeconds);
    }
}

void UIBaseStageStateSkill::OnRenewal() {
    OnRenewalMp();
    OnRenewalTimer();
}

void UIBaseStageStateSkill::OnRenewalMp() {
    const UserData& user = DataManager::UserData();
    // The recovery is shown as an amount per minute.
    ShowMp(static_cast<float>(user.mp), static_cast<float>(GameData_User_Extensions::GetMpRecovery(user)),
           TimerManager::GetTimeName(TimeSpan::FromMinutes(1), eTimeFlag::Minute));
}

void UIBaseStageStateSkill::ShowMp(float mp, float gain, std::string_view interval) {
    const int maxMp = GameData_User_Extensions::GetMaxMp(DataManager::UserData());
    // With 30 mana of at most 120 the bar stands at 0.25.
    SliderMp->SetValue(mp / static_cast<float>(maxMp));
    // The colour is chosen from the slider's value, so the value must be set first.
    ImageSliderFill->SetColor(SliderMp->Value() >= 1 ? kFullManaColor : kManaColor);
    TextMp->SetText(Format("{0} / {1}", mp, maxMp));
    TextMpRecovery->SetText(
        Format("{0} {1} / {2}", LocalizeManager::Localize(TableKeys::Localize_Popup56), gain, interval));
}

void UIBaseStageStateSkill::OnRenewalTimer() {
    for (const Ref<UISkillSlot>& widget : SkillSlot) {
        if (!widget->SkillSlotData || GameData_SkillSlotData_Extensions::IsEmpty(*widget->SkillSlotData)) continue;
        const SkillData& skill = *widget->SkillSlotData->skillData;
        if (GameData_SkillData_Extensions::IsAvailable(skill)) continue;
        const auto* row = DataManager::GetTableSkillData(skill.Key);
        if (!row) return;

        // The timer may outlive the widget, hence the reference is tested at each call. The open
        // parameter list lets one function serve both progress and completion.
        const auto redraw = [widget](auto...) {
            if (widget) widget->OnRenewal();
        };
        // The count starts at the time of use, not now: a skill used 4 seconds ago with a
        // cool-down of 10 has 6 left, however often the bar is renewed.
        TimerManager::Instance()
            ->SetTimerRealtime(skill.Key, skill.useTime, row->coolTime)
            ->AddEvent(redraw)
            ->AddComplete(redraw)
            ->OnBuild();
    }
}

void UIBaseStageStateSkill::Bind(Binder& bind) {
    bind.Field("SkillSlot", SkillSlot);
    bind.Field("OffsetMana", OffsetMana);
    bind.Field("SliderMp", SliderMp);
    // This reads SliderMp, so it has to come after that field is bound.
    ImageSliderFill = SliderMp->GetNode()->Find("Fill")->GetComponent<Image>();
    bind.Field("TextMp", TextMp);
    bind.Field("TextMpRecovery", TextMpRecovery);
    bind.Optional("SliderMpBooster", SliderMpBooster);
    bind.Optional("ImageMpBoosterCase", ImageMpBoosterCase);
    bind.Optional("ImageMpBoosterInjector", ImageMpBoosterInjector);
    bind.Optional("TextMpBooster", TextMpBooster);
}
