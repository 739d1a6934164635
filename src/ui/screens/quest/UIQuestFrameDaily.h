// The quest popup's daily tab: today's tasks, the bonus for all of them, the time left, and the week.
#pragma once

#include "ui/screens/quest/UIBaseQuestFrame.h"

class Text;
class UINoticeIcon;
class UIQuestTaskFrameDaily;
class UIQuestWeekTrack;
struct QuestDailyData;

class UIQuestFrameDaily final : public UIBaseQuestFrame {
public:
    void OnEnter() override;
    void OnEvent(const EventMessage& message) override;
    void OnLeave() override;

private:
    void Bind(Binder& bind) override;
    // Turns the book over first, if a new day has begun.
    void OpenToday();
    void OnRenewal();
    void RenewBonus(const QuestDailyData& book);
    void StartCountdown(const QuestDailyData& book);
    Routine OpenNextDay();
    void OnRewardAchieveClick();

    Ref<Text> TextRmainTime, TextRewardAchieveAmount, TextRewardAchieveCount;
    std::vector<Ref<UIQuestTaskFrameDaily>> TaskFrameList;
    Ref<UINoticeIcon> NoticeIconAchieve;
    Ref<Node> GoButtonRewardAchieveProcessing, GoButtonRewardAchieveReward, GoButtonRewardAchieveDisable;
    Ref<Node> GoFrameRewardAchieveHide;
    Ref<UIQuestWeekTrack> WeekTrack;
};
