// Single tasks of both books, and the events that advance them.

#include <algorithm>

#include "data/DataManager.h"
#include "data/state/Counters.h"
#include "data/state/DataHooks.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/quest/QuestExtensions.h"
#include "engine/base/Random.h"

using GameData_QuestTask_Extensions::IsAchieve;

namespace {

const TableQuest_DailyData* RowOf(const QuestDailyTaskData& task) {
    return DataManager::GetTableQuestDailyData(task.Key);
}

const TableQuest_AchievementData* RowOf(const QuestAchievementTaskData& task) {
    return DataManager::GetTableQuestAchievementData(task.Key);
}

eQuestTimingType TimingOf(const auto& row) {
    return static_cast<eQuestTimingType>(row.timingType);
}

bool CountsBy(const auto& row, eQuestCountType type) {
    return row.countType == static_cast<int>(type);
}

// A check value of 0 in a row accepts any.
bool Matches(const auto* row, eQuestTimingType type, int check1, int check2) {
    // The null test stands first, so a task without a row matches nothing and the row is not read.
    // A checkValue1 of 3 accepts only events with 3 there, whereas 0 accepts them all.
    return row && TimingOf(*row) == type && (row->checkValue1 == 0 || row->checkValue1 == check1) &&
           (row->checkValue2 == 0 || row->checkValue2 == check2);
}

// An event carries both values and the row's count type picks one. At progress 5, an event with an
// accumulateValue of 2 and an arriveValue of 4 gives 7 when accumulating and leaves 5 when
// arriving.
void Advance(QuestTaskData& task, const auto& row, int accumulateValue, int arriveValue) {
    if (CountsBy(row, eQuestCountType::Arrive)) task.currentValue = std::max(task.currentValue, arriveValue);
    if (CountsBy(row, eQuestCountType::Accumulate)) Increase(task.currentValue, accumulateValue);
}

int RoundGoal(int goal) {
    // Goals up to 10 stay exact, those up to 100 go to the nearest ten and larger ones to the
    // nearest hundred, halves upward: 14 becomes 10, 15 becomes 20 and 150 becomes 200.
    const int unit = goal <= 10 ? 1 : goal <= 100 ? 10 : 100;
    return ClampedSum(goal, unit / 2) / unit * unit;
}

// Reports a level of the line that a quest row names, if the player has bought it.
void ReportLine(GameData& gameData, int classType, int FactoryLineData::*level) {
    const auto line = gameData.GetFactoryLineData(static_cast<eClassType>(classType));
    if (!line || !FactoryDataExtensions::IsBuy(*line)) return;
    // The member pointer lets the daily book report the current level and the achievements the
    // best one. The accumulated part is 0, so tasks that add up are not advanced by this report.
    gameData.OnEventQuest(eQuestTimingType::FactoryLineUpgrade, classType, 0, 0, (*line).*level);
}

}  // namespace

namespace GameData_QuestDailyTask_Extensions {

void Initialize(QuestDailyTaskData& task) {
    const auto* row = RowOf(task);
    if (!row) return;
    // The draw is the goal itself for most timings, but a share of the player's own best for
    // factory lines and for stages to be reached.
    const float drawn = Random::Range(row->countMin, row->countMax);
    const auto shareOf = [drawn](int best) { return SaturateCast<int>(drawn * static_cast<float>(best)); };

    int goal = SaturateCast<int>(drawn);
    if (TimingOf(*row) == eQuestTimingType::FactoryLineUpgrade) {
        const auto line = DataManager::GameData().GetFactoryLineData(static_cast<eClassType>(row->checkValue1));
        if (!line) return;
        // The extra 1 keeps the goal above 0 for a line whose best level is 0. With a share of 0.5
        // and a best level of 40 the sum is 21, which RoundGoal turns into 20.
        goal = ClampedSum(shareOf(line->bestLevel), 1);
    } else if (TimingOf(*row) == eQuestTimingType::StageUp && CountsBy(*row, eQuestCountType::Arrive)) {
        // A share of 0.5 with a best stage of 90 gives 45, which is then rounded to 50.
        goal = shareOf(DataManager::StageData().bestStage);
    }
    task.destinationValue = RoundGoal(goal);
}

bool IsMatch(const QuestDailyTaskData& task, eQuestTimingType type, int check1, int check2) {
    return Matches(RowOf(task), type, check1, check2);
}

void Accept(QuestDailyTaskData& task, int accumulateValue, int arriveValue) {
    const auto* row = RowOf(task);
    if (!row) return;
    Advance(task, *row, accumulateValue, arriveValue);
    // Surplus is dropped, so the goal must be set before any progress is accepted. Achievements
    // skip this cap because their surplus counts towards the next goal.
    task.currentValue = std::min(task.currentValue, task.destinationValue);
}

void Reflash(QuestDailyTaskData& task) {
    UserData& user = DataManager::UserData();
    auto& tasks = user.questData.dailyData.taskDataList;
    // Looks for this very object, not for an equal key, so the task passed in must be the one held
    // by the daily book.
    const auto place = std::ranges::find_if(tasks, [&](const auto& other) { return other.get() == &task; });
    // The filter rules out the current key, so the task cannot be replaced by itself.
    const auto* row = DataManager::GetTableQuestDailyData(user.level, [&](const auto& key) { return key != task.Key; });
    // Both tests come before any change; without a row to swap in, or for a task outside the book,
    // everything stays as it was.
    if (!row || place == tasks.end()) return;

    const auto replacement = std::make_shared<QuestDailyTaskData>();
    replacement->Key = row->Key;
    Initialize(*replacement);
    // The old object is marked too, for holders of a pointer to it that outlives the swap.
    task.isReflash = replacement->isReflash = true;
    *place = replacement;
    // The swap above may have released the old task, so only the row is used from here on. The
    // replacement must already be in the book, since the event reaches tasks through the lists
    // there.
    DataManager::GameData().AssignQuestDaily(row->Key);
}

eRewardType GetRewardType(const QuestDailyTaskData& task) {
    const auto* row = RowOf(task);
    return row ? static_cast<eRewardType>(row->rewardType) : eRewardType::None;
}

int GetRewardCount(const QuestDailyTaskData& task) {
    const auto* row = RowOf(task);
    return row ? row->rewardAmount : 0;
}

eNoticeIconMarkType GetNoticeIconMark(const QuestDailyTaskData& task) {
    return NoticeIf(IsAchieve(task) && !task.isReward);
}

}  // namespace GameData_QuestDailyTask_Extensions

namespace GameData_QuestAchievementTask_Extensions {

void Initialize(QuestAchievementTaskData& task) {
    const auto* row = RowOf(task);
    task.currentValue = 0;
    // Achievements start from the fixed count in the row, without a draw or rounding.
    task.destinationValue = row ? row->count : 0;
}

bool IsMatch(const QuestAchievementTaskData& task, eQuestTimingType type, int check1, int check2) {
    return Matches(RowOf(task), type, check1, check2);
}

void Accept(QuestAchievementTaskData& task, int accumulateValue, int arriveValue) {
    // IsActive is false without a row, so the dereference has one whenever it is reached. Events
    // that arrive before the player has the required level are not credited.
    if (IsActive(task)) Advance(task, *RowOf(task), accumulateValue, arriveValue);
}

bool IsActive(const QuestAchievementTaskData& task) {
    const auto* row = RowOf(task);
    return row && DataManager::UserData().level >= row->condition;
}

void NextLevel(QuestAchievementTaskData& task) {
    // With goal 10, an increase of 10 and progress 23, the new goal is 20 and the task can be
    // claimed again at once.
    if (const auto* row = RowOf(task)) Increase(task.destinationValue, row->countInc1);
}

eRewardType GetRewardType(const QuestAchievementTaskData& task) {
    const auto* row = RowOf(task);
    return row ? static_cast<eRewardType>(row->rewardType) : eRewardType::None;
}

int GetRewardCount(const QuestAchievementTaskData& task) {
    const auto* row = RowOf(task);
    return row ? row->rewardAmount : 0;
}

eNoticeIconMarkType GetNoticeIconMark(const QuestAchievementTaskData& task) {
    return NoticeIf(IsAchieve(task));
}

}  // namespace GameData_QuestAchievementTask_Extensions

// Every event passes through here and is offered to both books. Callers supply an added amount and
// a reached value, and each matching task takes the one its row counts by.
void GameData::OnEventQuest(eQuestTimingType type, int type1, int type2, int accumulateValue, int arriveValue) {
    bool isAnyMatch = false;
    // The two lists hold different task types, so the lambda is generic and the overloads of
    // IsMatch and Accept are chosen by the type of the task.
    const auto offerTo = [&](const auto& tasks) {
        using namespace GameData_QuestDailyTask_Extensions;
        using namespace GameData_QuestAchievementTask_Extensions;
        for (const auto& task : tasks) {
            if (!IsMatch(*task, type, type1, type2)) continue;
            Accept(*task, accumulateValue, arriveValue);
            // Set on a match, even if Accept left the progress unchanged.
            isAnyMatch = true;
        }
    };
    offerTo(userData.questData.dailyData.taskDataList);
    offerTo(userData.questData.achievementData.taskDataList);
    if (!isAnyMatch) return;

    for (const auto icon : {eNoticeIconType::WorldQuest, eNoticeIconType::WorldTab, eNoticeIconType::WorldMapTab}) {
        DataHooks::Current().OnRenewalNotice(icon);
    }
}

// Gives a new task credit for what the player has already reached. Tasks that accumulate start
// from nothing and are skipped. The report goes out as an ordinary event, so other matching tasks
// see it as well; an arriving task only keeps the higher value.
void GameData::AssignQuestDaily(std::string_view key) {
    const auto* row = DataManager::GetTableQuestDailyData(key);
    if (!row || !CountsBy(*row, eQuestCountType::Arrive)) return;
    switch (const auto timing = TimingOf(*row)) {
        // Daily tasks start from the current stage, whereas achievements are credited with the
        // best stage ever reached.
        case eQuestTimingType::StageUp: return OnEventQuest(timing, 0, 0, 0, userData.stageData.currentStage);
        case eQuestTimingType::FactoryLineUpgrade: return ReportLine(*this, row->checkValue1, &FactoryLineData::level);
        default: return;
    }
}

void GameData::AssignQuestAchievement(std::string_view key) {
    const auto* row = DataManager::GetTableQuestAchievementData(key);
    if (!row || !CountsBy(*row, eQuestCountType::Arrive)) return;
    switch (const auto timing = TimingOf(*row)) {
        case eQuestTimingType::StageUp: return OnEventQuest(timing, 0, 0, 0, userData.stageData.bestStage);
        // Totals are worked out afresh from the game data at the moment the task is assigned.
        case eQuestTimingType::ItemLv: return OnEventQuest(timing, 0, 0, 0, GetTotalItemLevel());
        case eQuestTimingType::RaidTotalLevel: return OnEventQuest(timing, 0, 0, 0, GetRaidTotalLevel());
        case eQuestTimingType::FactoryLineUpgrade:
            return ReportLine(*this, row->checkValue1, &FactoryLineData::bestLevel);
        default: return;
    }
}
