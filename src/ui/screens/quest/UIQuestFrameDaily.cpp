/*
 * Shows the day's quest book and lets the player claim the bonus for finishing it. Entering the
 * tab brings the book up to date and draws everything from it; claims and swapped tasks draw it
 * again. A realtime countdown runs beside this and, when it ends, opens the next day, which starts
 * the next countdown. The book in UserData is the one source for the rows, the bonus and the week
 * track.
 */
#include "ui/screens/quest/UIQuestFrameDaily.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/UserData.h"
#include "data/state/quest/QuestExtensions.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/services/CountdownText.h"
#include "ui/screens/quest/UIQuestTaskFrames.h"
#include "ui/screens/quest/UIQuestWeekTrack.h"

REGISTER_COMPONENT(UIQuestFrameDaily);

namespace {

using namespace GameData_QuestDaily_Extensions;

constexpr std::string_view kCountdownKey = "QuestDailyRemainTime";

QuestDailyData& Book() {
    return DataManager::UserData().questData.dailyData;
}

int BonusJewels() {
    return DataManager::GetDefineInt(TableKeys::Define_QUESTREWARD_DAILY);
}

// The bonus can be had once, and only when the reward count has reached the number of tasks: with
// five tasks, a count of 4 is refused and 5 is accepted.
bool CanClaimBonus(const QuestDailyData& book) {
    return !book.isAchieveReward && GetTaskRewardCount(book) >= std::ssize(book.taskDataList);
}

}  // namespace

void UIQuestFrameDaily::OnEnter() {
    UIBaseQuestFrame::OnEnter();
    OpenToday();
}

void UIQuestFrameDaily::OnEvent(const EventMessage& message) {
    if (IsQuestClaim(message.Id()) || message.Id() == eMessage::OnReflashQuestTask) OnRenewal();
}

void UIQuestFrameDaily::OnLeave() {
    UIBaseQuestFrame::OnLeave();
    // The timer's callbacks hold `this` and write to the tab's text, so the countdown ends with
    // the tab. KillRoutines does the same for an OpenNextDay that is still waiting.
    TimerManager::Instance()->StopTimer(kCountdownKey);
    KillRoutines();
}

void UIQuestFrameDaily::Bind(Binder& bind) {
    bind.Field("TextRemainTime", TextRmainTime);
    bind.Field("Tasks", TaskFrameList);
    bind.Field("Bonus/TextRewardAmount", TextRewardAchieveAmount);
    bind.Field("Bonus/TextProgress", TextRewardAchieveCount);
    bind.Field("Bonus/Mark", NoticeIconAchieve);
    bind.Field("Bonus/UnderWay", GoButtonRewardAchieveProcessing);
    bind.Field("Bonus/ButtonClaim", GoButtonRewardAchieveReward);
    bind.Field("Bonus/Disabled", GoButtonRewardAchieveDisable);
    bind.Field("Bonus/Cover", GoFrameRewardAchieveHide);
    bind.Field("Week", WeekTrack);
    bind.Action("OnRewardAchieveClick", &UIQuestFrameDaily::OnRewardAchieveClick);
}

void UIQuestFrameDaily::OpenToday() {
    Reflash(Book());
    OnRenewal();
}

void UIQuestFrameDaily::OnRenewal() {
    QuestDailyData& book = Book();
    const auto& tasks = GetTaskDataList(book);
    // The shorter of the two lists sets the limit, so neither a missing row nor a missing task is
    // indexed.
    for (std::size_t i = 0; i < std::min(tasks.size(), TaskFrameList.size()); ++i) TaskFrameList[i]->OnEnter(tasks[i]);
    RenewBonus(book);
    StartCountdown(book);
    WeekTrack->OnRenewal(book);
}

void UIQuestFrameDaily::RenewBonus(const QuestDailyData& book) {
    NoticeIconAchieve->OnRenewal(GetAchieveRewardNoticeIconMarkType(book));
    TextRewardAchieveAmount->SetText(std::to_string(BonusJewels()));
    TextRewardAchieveCount->SetText(Format("{0} / {1}", GetTaskRewardCount(book), book.taskDataList.size()));
    // Exactly one of the three button nodes is active: claim, under way or disabled. CanClaimBonus
    // is false once the bonus is taken, so the first and the last never meet.
    GoButtonRewardAchieveReward->SetActive(CanClaimBonus(book));
    GoButtonRewardAchieveProcessing->SetActive(!CanClaimBonus(book) && !book.isAchieveReward);
    GoButtonRewardAchieveDisable->SetActive(book.isAchieveReward);
    GoFrameRewardAchieveHide->SetActive(book.isAchieveReward);
}

void UIQuestFrameDaily::StartCountdown(const QuestDailyData& book) {
    const TimeSpan untilMidnight = GetCoolTime(book);
    // The remaining time is held by value and the timer passes in what has elapsed, so 3600
    // seconds left at the start read as 3540 after a minute.
    const auto showTimeLeft = [this, untilMidnight](double elapsed) {
        TextRmainTime->SetText(LocalizeManager::Localize(TableKeys::Localize_Popup101) + " " +
                               CountdownText(untilMidnight.TotalSeconds() - elapsed));
    };
    TimerManager::Instance()
        ->SetTimerRealtime(kCountdownKey, UtilTime::Now(), untilMidnight)
        ->AddEvent(showTimeLeft)
        ->AddComplete([this] { Run(OpenNextDay()); })
        ->OnBuild();
}

Routine UIQuestFrameDaily::OpenNextDay() {
    co_await Frames(2);
    OpenToday();
}

// The book is changed before the claim is sent, because the popup answers the claim by redrawing
// this tab from the book and saving the data. The total is raised before LogDailyClaims reads it.
void UIQuestFrameDaily::OnRewardAchieveClick() {
    QuestDailyData& book = Book();
    if (!CanClaimBonus(book)) return;
    book.isAchieveReward = true;
    // Taking the bonus on the last day of the week is what sets this flag; on earlier days it is
    // left as it was.
    if (GetDay(book) == UIQuestWeekTrack::kDays) book.isWeek7Achieve = true;
    Increase(book.accrue_achieve, 1);
    SendQuestClaim(eMessage::OnRewardQuestAchieve, eRewardType::Jewel, BonusJewels(), *GoButtonRewardAchieveReward);
    UIQuestTaskFrameDaily::LogDailyClaims();
}
