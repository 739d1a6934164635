// The rows of the quest popup: a task with its progress, its reward and the button that claims it.
#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Slider;
class Text;
class UINoticeIcon;
struct QuestAchievementTaskData;
struct QuestDailyTaskData;
struct QuestTaskData;

class UIBaseQuestTaskFrame : public Component {
protected:
    enum class Look { UnderWay, Swappable, Claimable, Disabled };

    void Bind(Binder& bind) override;
    // `titleKey` names a format that takes the goal.
    void ShowTask(const QuestTaskData& task, std::string_view titleKey, int rewardType, int rewardAmount);
    void SetLook(Look look);
    virtual void OnRewardClick() = 0;

    Ref<Node> GoButtonReward;
    Ref<UINoticeIcon> NoticeIcon;

private:
    Ref<Text> TextTitle, TextProgress, TextRewardAmount;
    Ref<Slider> SliderProgress;
    Ref<Image> ImageRewardIcon;
    Ref<Node> GoButtonDisable, GoButtonProcessing, GoButtonRefrash, GoFrameDisable;
};

class UIQuestTaskFrameDaily final : public UIBaseQuestTaskFrame {
public:
    void OnEnter(std::shared_ptr<QuestDailyTaskData> newTask);

    // Reports the running totals of daily claims.
    static void LogDailyClaims();

private:
    void Bind(Binder& bind) override;
    void OnRewardClick() override;
    void OnReflashClick();

    std::shared_ptr<QuestDailyTaskData> task;
};

class UIQuestTaskFrameAchievement final : public UIBaseQuestTaskFrame {
public:
    void OnEnter(std::shared_ptr<QuestAchievementTaskData> newTask);

private:
    void Bind(Binder& bind) override;
    void OnRewardClick() override;

    std::shared_ptr<QuestAchievementTaskData> task;
    Ref<Text> TextUserLevel, TextUserLevelDesc;
};
