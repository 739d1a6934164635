/*
 * Draws the week of daily quests from the quest book and lets the player claim its two rewards,
 * one at midweek and one on the last day. OnRenewal is called by the daily tab and sets everything
 * anew, so nothing here remembers the week by itself. The click handlers mark the book and send a
 * claim, and the popup grants it and has the tab redraw.
 */
#include "ui/screens/quest/UIQuestWeekTrack.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/pools/TweenObjectPool.h"
#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/UserData.h"
#include "data/state/quest/QuestExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "ui/screens/quest/UIBaseQuestFrame.h"

REGISTER_COMPONENT(UIQuestWeekTrack);

namespace {

using namespace GameData_QuestDaily_Extensions;

constexpr int kMidweekDay = 3;
constexpr Color kDoneColor = Color::Bytes(23, 255, 78);
constexpr Vec2 kStampPunch{0.1f};
constexpr float kStampPunchSeconds = 0.8f;

// The caller raises the running total beforehand, as the log reads it from the book here.
void SendWeekClaim(const QuestDailyData& book, int day, const Node& bubble) {
    SendQuestClaim(eMessage::OnRewardQuestWeek, GetWeekRewardType(book, day), GetWeekRewardCount(book, day), bubble);
    LogManager::SetEvent(LogData::Create(TableKeys::LogEvent_Game_Quest_Weekly)
                             .SetParametor({{LogParameterName::ACCRUE_QUEST_DAILY_WEEK3, book.accrue_week3},
                                            {LogParameterName::ACCRUE_QUEST_DAILY_WEEK7, book.accrue_week7}}));
}

}  // namespace

void UIQuestWeekTrack::OnRenewal(const QuestDailyData& book) {
    const int today = GetDay(book);
    // Today counts as done only once its bonus is taken: on day 4 that gives 3 before the claim
    // and 4 after it.
    const int daysDone = book.isAchieveReward ? today : today - 1;
    TextWeek->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Popup103), GetWeek(book)));
    SliderDaily->SetValue(static_cast<float>(daysDone) / (kDays - 1));
    for (int day = 1; day <= kDays; ++day) {
        // Days count from 1 and the markers from 0. The layout must hold a marker for each day, or
        // at() throws.
        Image& marker = *ImageDailyCount.at(day - 1);
        marker.SetColor(day <= daysDone ? kDoneColor : Color::White());
        marker.GetNode()->GetComponentInChildren<Text>()->SetText(
            day < kDays ? ToText(day) : Format(LocalizeManager::Localize(TableKeys::Localize_QuestLastDay), day));
    }
    RTDayPoint->SetParent(ImageDailyCount.at(today - 1)->GetNode());
    // The position is relative to the parent, so it is cleared after the move to place the pointer
    // on today's marker.
    RTDayPoint->SetAnchoredPosition({});

    week3.mark->OnRenewal(GetWeek3RewardNoticeIconMarkType(book));
    // The flag alone does not show the stamp; the day must have come as well, so a flag that is
    // set on day 2 still leaves the bubble unstamped.
    week3.Show(CanWeek3Reward(book), today >= kMidweekDay && book.isWeek3Reward);
    TextWeek3Amount->SetText(std::to_string(GetWeekRewardCount(book, kMidweekDay)));

    week7.mark->OnRenewal(GetWeek7RewardNoticeIconMarkType(book));
    week7.Show(CanWeek7Reward(book), today >= kDays && book.isWeek7Reward);
    week7.image->SetSprite(CanWeek7Reward(book) ? "ui_322" : "ui_323");
    // Shows the box whose number equals the clamped week: week 1 shows the first entry and hides
    // the rest.
    for (int i = 0; i < std::ssize(Week7Boxes); ++i) Week7Boxes[i]->SetActive(i + 1 == GetClampWeek(book));
}

// The stamp and the mark are looked up beneath the bubble's own name, so both bubbles can share
// this code.
void UIQuestWeekTrack::Bubble::Bind(Binder& bind, const std::string& name) {
    bind.Field(name, image);
    bind.Field(name + "/Stamp", stamp);
    bind.Field(name + "/Mark", mark);
}

void UIQuestWeekTrack::Bubble::Show(bool isClaimable, bool isTaken) {
    image->SetColor(isClaimable ? kDoneColor : Color::White());
    // Must be tested before SetActive below changes the answer. The punch plays only when the
    // stamp goes from hidden to shown, so renewing a bubble that is already stamped does not
    // repeat it.
    if (isTaken && !stamp->ActiveSelf()) {
        TweenObjectPool::Play(stamp, [this] { return Tweens::PunchScale(stamp, kStampPunch, kStampPunchSeconds, 1); });
    }
    stamp->SetActive(isTaken);
}

void UIQuestWeekTrack::Bind(Binder& bind) {
    bind.Field("TextWeek", TextWeek);
    bind.Field("TextWeek3Amount", TextWeek3Amount);
    bind.Field("SliderDaily", SliderDaily);
    bind.Field("Days", ImageDailyCount);
    bind.Field("Boxes", Week7Boxes);
    bind.Field("DayPoint", RTDayPoint);
    week3.Bind(bind, "ButtonWeek3");
    week7.Bind(bind, "ButtonWeek7");
    bind.Action("OnRewardWeek3Click", &UIQuestWeekTrack::OnRewardWeek3Click);
    bind.Action("OnRewardWeek7Click", &UIQuestWeekTrack::OnRewardWeek7Click);
}

// The check on the book turns away a click on a bubble that cannot be claimed yet. The mark and
// the total are set before the claim is sent, as its handling redraws, saves and logs from them.
void UIQuestWeekTrack::OnRewardWeek3Click() {
    QuestDailyData& book = DataManager::UserData().questData.dailyData;
    if (!CanWeek3Reward(book)) return;
    book.isWeek3Reward = true;
    Increase(book.accrue_week3, 1);
    SendWeekClaim(book, kMidweekDay, *week3.image->GetNode());
}

void UIQuestWeekTrack::OnRewardWeek7Click() {
    QuestDailyData& book = DataManager::UserData().questData.dailyData;
    if (!CanWeek7Reward(book)) return;
    book.isWeek7Reward = true;
    Increase(book.accrue_week7, 1);
    // The last day selects the reward in the book, and the bubble's node gives the point from
    // which the icons fly.
    SendWeekClaim(book, kDays, *week7.image->GetNode());
}
