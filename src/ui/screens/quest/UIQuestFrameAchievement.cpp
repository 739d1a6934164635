// The quest popup's list of achievements, those that can be claimed first.
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/quest/QuestExtensions.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RecyclingList.h"
#include "ui/screens/quest/UIBaseQuestFrame.h"
#include "ui/screens/quest/UIQuestTaskFrames.h"

namespace {

class UIQuestFrameAchievement final : public UIBaseQuestFrame {
public:
    void OnEnter() override {
        UIBaseQuestFrame::OnEnter();
        OnRenewal();
    }

    // A claimed task changes both its row and the sorting, so the whole list is built again. Other
    // messages leave it alone.
    void OnEvent(const EventMessage& message) override {
        if (message.Id() == eMessage::OnRewardQuestTask) OnRenewal();
    }

private:
    void Bind(Binder& bind) override { bind.Field("List", list); }

    void OnRenewal() {
        QuestAchievementData& book = DataManager::UserData().questData.achievementData;
        const auto& tasks = GameData_QuestAchievement_Extensions::GetTaskDataList(book);
        GameData_QuestAchievement_Extensions::SortTaskList(book);
        // The lambda holds its own copy of `tasks`, taken after the sort, so cells filled later do
        // not depend on this local reference. A later change to the order shows only after another
        // OnRenewal.
        list->Reload<UIQuestTaskFrameAchievement>(
            static_cast<int>(tasks.size()),
            [tasks](UIQuestTaskFrameAchievement& cell, int index) { cell.OnEnter(tasks[index]); });
        // Back to the top, where the sort puts the tasks that can be claimed.
        list->JumpTo(0);
    }

    Ref<RecyclingList> list;
};

}  // namespace

REGISTER_COMPONENT(UIQuestFrameAchievement);
