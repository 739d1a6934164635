/*
 * Opens the quest popup on the user's daily quest data, claims or swaps tasks by tapping, and
 * compares the holdings and texts that result. Tasks are prepared before the popup is opened,
 * since it is built from that data. Time is moved by an offset on the game's clock, so midnight
 * comes within seconds.
 */
#include "UiTest.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/state/quest/QuestExtensions.h"
#include "ui/screens/quest/UIQuestPopup.h"

namespace {

class QuestPopupTest : public UiTest {
protected:
    static QuestDailyData& Book() { return User().questData.dailyData; }
    void Open() {
        Popups().SetPopup<UIQuestPopup>()->OnBuild();
        Play("wait 0.4");
    }
};

TEST_F(QuestPopupTest, EachKindOfTaskRewardIsGrantedOnce) {
    auto& tasks = GameData_QuestDaily_Extensions::GetTaskDataList(Book());
    const char* jewelsCoinsAndABox[] = {"501010001", "501010007", "501010008"};
    for (int i = 0; i < 3; ++i) {
        tasks[i]->Key = jewelsCoinsAndABox[i];
        tasks[i]->currentValue = tasks[i]->destinationValue;
    }
    const auto holdings = [] {
        return glm::ivec3(User().jewel, User().weaponCoin, State().GetReward(eRewardType::NormalEquipment));
    };
    const glm::ivec3 before = holdings();
    Open();
    // The bonus stays hidden until the third task is claimed.
    Play("tap Task1/ButtonClaim\n tap Task2/ButtonClaim\n expect-hidden Bonus/ButtonClaim\n tap Task3/ButtonClaim");
    Play("wait 1\n tap ButtonNext\n wait 2\n expect-hidden Tasks/ButtonClaim\n expect-visible Bonus/ButtonClaim");
    // One claim each gives 15 jewels, 2 coins and 1 box; a double grant would raise these.
    EXPECT_EQ(holdings() - before, glm::ivec3(15, 2, 1));
    EXPECT_EQ(TextAt("UIMenu/TextJewel"), std::to_string(User().jewel));
    EXPECT_EQ(Book().accrue_task, 3);
}

TEST_F(QuestPopupTest, MidnightBringsNewTasksWhileItIsOpen) {
    // Leaves three seconds until the reset; Open uses 0.4 of them, so the text reads 00:00:02.
    UtilTime::AddOffset(GameData_QuestDaily_Extensions::GetCoolTime(Book()) - TimeSpan::FromSeconds(3));
    Open();
    Play("tap Task1/ButtonSwap\n expect-hidden Task1/ButtonSwap\n expect-text TextRemainTime New quests in 00:00:02");
    Play("wait 3.2\n expect-visible Task1/ButtonSwap\n expect-text TextRemainTime New quests in 23:59:59");
    Play("key escape");
    // Closing must also stop the countdown's timer.
    EXPECT_FALSE(TimerManager::Instance()->IsTimer("QuestDailyRemainTime"));
}

}  // namespace
