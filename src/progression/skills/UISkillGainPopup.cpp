/*
 * Stages the reveal of a drawn skill in one long routine: card animation, cheer, then the text
 * lines one by one and the button. Whether an old skill was set decides between a first copy and a
 * merge, and with it the starting figures, the animation and the caption. The figures live in two
 * value-and-rise pairs that the tweens change and the text methods read. The popup stays locked
 * against closing until OK is clicked.
 */
#include "progression/skills/UISkillGainPopup.h"

#include "data/DataManager.h"
#include "data/enums/GrowthEnums.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skill/SkillLevels.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "progression/skills/SkillTexts.h"
#include "progression/skills/UISkillCard.h"
#include "ui/framework/widgets/UIItemIconNText.h"

#include "TableKeys/Localize.h"

REGISTER_COMPONENT(UISkillGainPopup);

namespace {
constexpr float kNewCardSeconds = 1;
constexpr float kSecondCardSeconds = 0.5f;
constexpr float kCheerSeconds = 1;
constexpr float kLineSeconds = 0.35f;
constexpr float kButtonSeconds = 0.2f;
constexpr float kCountDelay = 0.3f;
constexpr float kCountSeconds = 0.5f;
constexpr float kMergedLevelScale = 1.3f;
}  // namespace

void UISkillGainPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("NewSkillCard", NewSkillCard);
    bind.Field("OldSkillCard", OldSkillCard);
    bind.Field("TextState", TextState);
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("UIITDesc", UIITDesc);
    bind.Field("UIITAbilityEffect", UIITAbilityEffect);
    bind.Field("UIITAbilityDuration", UIITAbilityDuration);
    bind.Field("UIITAbilityMp", UIITAbilityMp);
    bind.Field("AnimatorGainFrame", AnimatorGainFrame);
    bind.Field("ButtonRow", ButtonRow);
    bind.Action("OnSkillMergeComplete", &UISkillGainPopup::OnSkillMergeComplete);
    bind.Action("OnOkClick", &UISkillGainPopup::OnOkClick);
}

UISkillGainPopup* UISkillGainPopup::SetNewSkillData(std::shared_ptr<SkillData> skill) {
    // Initialize keeps this field but clears the old skill and the callback, so those two must be
    // set after it.
    NewSkillData = std::move(skill);
    return this;
}

UISkillGainPopup* UISkillGainPopup::SetOldSkillData(std::shared_ptr<SkillData> skill) {
    OldSkillData = std::move(skill);
    return this;
}

UISkillGainPopup* UISkillGainPopup::OnAnimationCompleteCallback(Method::FunctionVoid callback) {
    OnAnimationComplete = std::move(callback);
    return this;
}

void UISkillGainPopup::Initialize() {
    UIBasePopup::Initialize();
    // A reveal that another popup swept away may still be running.
    KillRoutines();
    // The count-ups are registered under this popup, so this ends both before their figures are
    // set anew.
    Tweens::Kill(this);
    OldSkillData = nullptr;
    OnAnimationComplete = nullptr;

    for (UIItemIconNText* line : {UIITDesc, UIITAbilityEffect, UIITAbilityDuration, UIITAbilityMp}) line->Inits();
    SkeletonView->SetActive(false);
    AnimatorGainFrame->SetActive(false);
    AnimatorMainFrame->SetActive(false);
    ButtonRow->SetActive(false);
}

// Needs the new skill to be set and to have a row. A merge starts from the old skill's level, with
// one level's increase waiting as the rise: a rate of 1.5 and an increase of 0.1 give 150 and 10.
// A first copy has a rise of 0.
void UISkillGainPopup::OnEnter() {
    SetCloseLock(true);
    TableNewSkillData = DataManager::GetTableSkillData(NewSkillData->Key);
    const TableSkillData& row = *TableNewSkillData;
    const int level = IsNew() ? NewSkillData->level : OldSkillData->level;
    effect = {SkillTexts::EffectPercent(row, level), IsNew() ? 0 : row.IncreaseEffectValueRate1 * 100};
    duration = {SkillLevels::Duration(row, level), IsNew() ? 0 : row.IncreaseDurationValue};

    NewSkillCard->OnEnter(NewSkillData);
    // Skipped for a first copy, because a card cannot be entered with a null skill.
    if (!IsNew()) OldSkillCard->OnEnter(OldSkillData);
    // Locked, so that a tap on either card sends no click event.
    NewSkillCard->SetLockButton(true);
    OldSkillCard->SetLockButton(true);
}

void UISkillGainPopup::OnRenewal() {
    TextState->SetLabel(IsNew() ? TableKeys::Localize_SkillStateNew : TableKeys::Localize_SkillStateLevelUp);
    UIITDesc->SetLabel(TableNewSkillData->descKey);
    ShowFigures();
    SkillTexts::ShowMana(*UIITAbilityMp, *TableNewSkillData);
    for (UIItemIconNText* line : {UIITDesc, UIITAbilityEffect, UIITAbilityDuration, UIITAbilityMp}) line->SetShow();
    Run(CorAnim());
}

void UISkillGainPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The merge leaves the level label enlarged, and the next reveal must start at normal size.
    NewSkillCard->TweenLevelTextScale(1);
}

Routine UISkillGainPopup::CorAnim() {
    AnimatorGainFrame->SetActive(true);
    AnimatorGainFrame->Play("Show");
    // A first copy holds for 1 second. A merge waits 0.5, then as long as its own animation lasts.
    co_await Seconds(IsNew() ? kNewCardSeconds : kSecondCardSeconds);
    if (!IsNew()) {
        AnimatorGainFrame->Play("Merge");
        co_await Seconds(AnimatorGainFrame->StateLength());
    }

    AnimatorGainFrame->Play("End");
    SkeletonView->SetActive(true);
    SkeletonView->SetAnimation("hero", false);
    co_await Seconds(kCheerSeconds);
    SkeletonView->SetAnimation("hero2", true);
    AnimatorMainFrame->SetActive(true);
    co_await Seconds(kLineSeconds);

    co_await Reveal(UIITDesc);
    co_await Reveal(UIITAbilityEffect);
    // Not awaited, so the reveal goes on while the figure counts. The count needs 0.3 + 0.5
    // seconds and a line takes 0.35, so the duration line can appear before the effect has
    // finished.
    CountUp(effect);
    co_await Reveal(UIITAbilityDuration);
    CountUp(duration);
    co_await Reveal(UIITAbilityMp);

    co_await Seconds(kLineSeconds);
    ButtonRow->SetActive(true);
    co_await Seconds(kButtonSeconds);
    // The buttons are already active by now; the callback follows 0.2 seconds later.
    if (OnAnimationComplete) OnAnimationComplete();
}

Routine UISkillGainPopup::Reveal(UIItemIconNText* line) {
    // Waits only when Dramatic returns true, so a line that returns false costs no pause.
    if (line->Dramatic()) co_await Seconds(kLineSeconds);
}

// Moves the rise into the value while their sum stays fixed: 150 and 10 pass through 154 and 6 and
// end at 160 and 0. The tween holds a reference to the figure, so it must be a member, not a
// local.
void UISkillGainPopup::CountUp(Rising& figure) {
    const float total = figure.value + figure.rise;
    Tweens::Value(this, figure.value, total, kCountSeconds, [this, &figure, total](float value) {
        figure = {value, total - value};
        ShowFigures();
    }).SetDelay(kCountDelay);
}

// Writes both lines, so a step of either count-up also redraws the other figure.
void UISkillGainPopup::ShowFigures() const {
    SkillTexts::ShowEffect(*UIITAbilityEffect, *TableNewSkillData, EffectText());
    SkillTexts::ShowDuration(*UIITAbilityDuration, *TableNewSkillData, DurationText());
}

std::string UISkillGainPopup::EffectText() const {
    // Rounded, so that whole numbers show during the count: 154.4 reads as 154. An empty text is
    // returned as it is, without a rise beside it.
    std::string text = SkillTexts::EffectValue(*TableNewSkillData, std::nearbyint(effect.value));
    if (IsNew() || text.empty()) return text;
    return Format("{0} <color=#18FF00>+{1}%</color>", text, RoundToInt(effect.rise));
}

std::string UISkillGainPopup::DurationText() const {
    const TableSkillData& row = *TableNewSkillData;
    const std::string value = SkillTexts::DurationValue(row, std::nearbyint(duration.value));
    const eSkillAbilityType type{row.durationValueType};
    const bool showsRise = type == eSkillAbilityType::hp || type == eSkillAbilityType::time;
    // Tests the increase in the row, not the remaining rise, which shrinks to 0 during the count;
    // the green part thus stays in place to the end. Types other than hp and time show the plain
    // value.
    if (IsNew() || row.IncreaseDurationValue <= 0 || !showsRise) return value;
    return Format("{0} <color=#18FF00>+{1}</color>", value,
                  SkillTexts::DurationValue(row, std::nearbyint(duration.rise)));
}

// Only for show: the drawn copy is not the owned record, whose level has risen already.
void UISkillGainPopup::OnSkillMergeComplete() {
    GameData_SkillData_Extensions::UpgradeSkill(*NewSkillData, *OldSkillData);
    // The card shares NewSkillData, so a redraw after the upgrade is enough to show its new level.
    // The old skill must be set, as the upgrade reads through it.
    NewSkillCard->OnRenewal();
    NewSkillCard->TweenLevelTextScale(kMergedLevelScale);
}

void UISkillGainPopup::OnOkClick() {
    // The lock has held since OnEnter and must be lifted before the close.
    SetCloseLock(false);
    CloseThen(onOkCallback);
}
