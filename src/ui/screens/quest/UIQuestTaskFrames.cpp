/*
 * Draws one quest task per row and turns clicks on it into changes to the task and messages on the
 * bus. The shared base fills in the title, progress and reward and picks one of four looks; the
 * daily and achievement rows decide which look applies and what a claim does. Rows share the task
 * object with their caller, so a click changes that very object, and the redraw comes from the
 * frame that hears the message.
 */
#include "ui/screens/quest/UIQuestTaskFrames.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/UserData.h"
#include "data/state/quest/QuestExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "ui/screens/quest/UIBaseQuestFrame.h"

REGISTER_COMPONENT(UIQuestTaskFrameDaily);
REGISTER_COMPONENT(UIQuestTaskFrameAchievement);

namespace Daily = GameData_QuestDailyTask_Extensions;
namespace Achievement = GameData_QuestAchievementTask_Extensions;
using GameData_QuestTask_Extensions::IsAchieve;

void UIBaseQuestTaskFrame::Bind(Binder& bind) {
    bind.Field("TextTask", TextTitle);
    bind.Field("SliderProgress", SliderProgress);
    bind.Field("TextProgress", TextProgress);
    bind.Field("ImageRewardIcon", ImageRewardIcon);
    bind.Field("TextRewardAmount", TextRewardAmount);
    bind.Field("ButtonClaim", GoButtonReward);
    bind.Field("Disabled", GoButtonDisable);
    bind.Field("UnderWay", GoButtonProcessing);
    // Optional, so a layout may do without the swap button; SetLook tests for it before use.
    bind.Optional("ButtonSwap", GoButtonRefrash);
    bind.Field("Cover", GoFrameDisable);
    bind.Field("Mark", NoticeIcon);
    // Bound once here for both kinds of row; the virtual call reaches the row's own handler.
    bind.Action("OnRewardClick", &UIBaseQuestTaskFrame::OnRewardClick);
}

// The goal must not be zero, as it divides the progress. A value of 3 with a goal of 10 sets the
// slider to 0.3 and the text to "3 / 10".
void UIBaseQuestTaskFrame::ShowTask(const QuestTaskData& task, std::string_view titleKey, int rewardType,
                                    int rewardAmount) {
    TextTitle->SetText(Format(LocalizeManager::Localize(titleKey), task.destinationValue));
    SliderProgress->SetValue(static_cast<float>(task.currentValue) / static_cast<float>(task.destinationValue));
    TextProgress->SetText(Format("{0} / {1}", task.currentValue, task.destinationValue));
    ImageRewardIcon->SetSprite(ResourceManager::GetSprite(static_cast<eRewardType>(rewardType)));
    TextRewardAmount->SetText(std::to_string(rewardAmount));
}

// Switches every part on each call, since a row that is filled again still carries its earlier
// look. Disabled is the one look that shows two parts, its button and the cover.
void UIBaseQuestTaskFrame::SetLook(Look look) {
    GoButtonProcessing->SetActive(look == Look::UnderWay);
    if (GoButtonRefrash) GoButtonRefrash->SetActive(look == Look::Swappable);
    GoButtonReward->SetActive(look == Look::Claimable);
    GoButtonDisable->SetActive(look == Look::Disabled);
    GoFrameDisable->SetActive(look == Look::Disabled);
}

// `newTask` must not be null. If the table has no row for its key, `task` is cleared and the
// drawing is skipped, which makes both click handlers return at once.
void UIQuestTaskFrameDaily::OnEnter(std::shared_ptr<QuestDailyTaskData> newTask) {
    const auto* row = DataManager::GetTableQuestDailyData(newTask->Key);
    task = row ? std::move(newTask) : nullptr;
    if (!row) return;
    ShowTask(*task, row->titleKey, row->rewardType, row->rewardAmount);
    NoticeIcon->OnRenewal(Daily::GetNoticeIconMark(*task));
    // The order matters: a claimed task is tested first, so it is not offered again while its goal
    // still counts as reached. Only an unfinished task gets as far as the swap.
    if (task->isReward) return SetLook(Look::Disabled);
    if (IsAchieve(*task)) return SetLook(Look::Claimable);
    // The mark means that the swap has been used, so the row falls back to the plain look.
    SetLook(task->isReflash ? Look::UnderWay : Look::Swappable);
}

// Reads the totals as they stand, so callers raise them first. The daily tab calls it too, after
// the bonus.
void UIQuestTaskFrameDaily::LogDailyClaims() {
    const QuestDailyData& book = DataManager::UserData().questData.dailyData;
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_Quest_Daily)
                             .SetParametor({{LogParameterName::ACCRUE_QUEST_DAILY_TASK, book.accrue_task},
                                            {LogParameterName::ACCRUE_QUEST_DAILY_TASK_TOTAL, book.accrue_achieve}}));
}

void UIQuestTaskFrameDaily::Bind(Binder& bind) {
    UIBaseQuestTaskFrame::Bind(bind);
    bind.Action("OnReflashClick", &UIQuestTaskFrameDaily::OnReflashClick);
}

void UIQuestTaskFrameDaily::OnRewardClick() {
    if (!task || task->isReward) return;
    // Marked and counted before the message goes out, because its handling redraws the rows from
    // this data and saves it.
    task->isReward = true;
    Increase(DataManager::UserData().questData.dailyData.accrue_task, 1);
    SendQuestClaim(eMessage::OnRewardQuestTask, Daily::GetRewardType(*task), Daily::GetRewardCount(*task),
                   *GoButtonReward);
    LogDailyClaims();
}

// A task can be swapped once; a second click finds the mark and returns. The message makes the
// daily tab redraw but grants nothing.
void UIQuestTaskFrameDaily::OnReflashClick() {
    if (!task || task->isReflash) return;
    Daily::Reflash(*task);
    EventManager::Instance()->OnEvent(eMessage::OnReflashQuestTask);
}

void UIQuestTaskFrameAchievement::OnEnter(std::shared_ptr<QuestAchievementTaskData> newTask) {
    const auto* row = DataManager::GetTableQuestAchievementData(newTask->Key);
    task = row ? std::move(newTask) : nullptr;
    if (!row) return;
    ShowTask(*task, row->titleKey, row->rewardType, row->rewardAmount);
    NoticeIcon->OnRenewal(Achievement::GetNoticeIconMark(*task));
    if (Achievement::IsActive(*task)) return SetLook(IsAchieve(*task) ? Look::Claimable : Look::UnderWay);
    // An inactive task is shown as disabled whatever its progress, and only here are the level
    // texts written, with the level that the table row asks for.
    SetLook(Look::Disabled);
    TextUserLevel->SetText(std::to_string(row->condition));
    TextUserLevelDesc->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup108), row->condition));
}

void UIQuestTaskFrameAchievement::Bind(Binder& bind) {
    UIBaseQuestTaskFrame::Bind(bind);
    bind.Field("TextUserLevel", TextUserLevel);
    bind.Field("TextUserLevelDesc", TextUserLevelDesc);
}

void UIQuestTaskFrameAchievement::OnRewardClick() {
    if (!task || !IsAchieve(*task)) return;
    // The table row is used without a null check because OnEnter keeps a task only if its row was
    // found.
    const std::string& name = DataManager::GetTableQuestAchievementData(task->Key)->name;
    // Logged before NextLevel works on the task, so the goal in the log is the one the player has
    // just reached.
    LogManager::SetEvent(
        LogData::Create(TableKeys::LogEvent_Game_Quest_Achievement).SetParametor({{name, task->destinationValue}}));
    Achievement::NextLevel(*task);
    SendQuestClaim(eMessage::OnRewardQuestTask, Achievement::GetRewardType(*task), Achievement::GetRewardCount(*task),
                   *GoButtonReward);
}
