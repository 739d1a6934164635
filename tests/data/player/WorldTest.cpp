/*
 * Exercises progress through waves, stages and worlds, the vacation reset, and what the user earns
 * while the game is closed. Tests define small constants and tables, start the game, then set the
 * shared stage and user state by hand before calling the rules on it. Time moves only when a test
 * moves it: Pass shifts the clock of a running game, while Restart ends the run and launches
 * again, optionally at another time. Definitions and rows come before Start, because the game
 * reads them from there on.
 */
#include "data/DataTest.h"
#include "data/state/booster/GearData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/user/OfflineRewardDue.h"
#include "data/state/user/UserExtensions.h"

namespace {

using namespace GameData_User_Extensions;
using namespace StageDataExtensions;

class WorldTest : public DataTest {
protected:
    // Three waves to a stage and a hundred stages to a world put the first world's boss at stage
    // 100 and the end of the last world at stage 300.
    WorldTest() {
        Define("WAVE_COUNT", 3);
        Define("STAGE_COUNT", 100);
        Define("MAX_WORLD", 3);
        Define("MERGE_COLLECTION_UNLOCKLV", 5);
        Define("MONSTER_STANDARD_GOLD_DEFAULT", 10);
        Define("MONSTER_STANDARD_GOLD_POW", 2);
    }

    static StageData& Stage() { return DataManager::StageData(); }
};

TEST_F(WorldTest, WavesLeadToTheBossAndAFailedBossWaitsForThePlayer) {
    Start();
    // CanNextWave does not just answer, it also moves the stage on. From wave 1 it goes to 2 and
    // 3, then to 0, which stands for the boss.
    for (const int wave : {2, 3, 0}) {
        EXPECT_TRUE(CanNextWave(Stage()));
        EXPECT_EQ(Stage().currentWave, wave);
    }
    EXPECT_TRUE(Game().IsNormalBossStage());

    // After a lost boss fight the call still returns true but stays on wave 3, so the waves repeat
    // until the player enters. With automatic entry the same call goes to the boss.
    Stage() = {.bestStage = 150, .currentStage = 100, .currentWave = 3, .bossState = eBossState::Fail};
    Game().isAutoBossEnter = false;
    EXPECT_TRUE(CanNextWave(Stage()));
    EXPECT_EQ(Stage().currentWave, 3);
    EXPECT_TRUE(Game().IsBossEnterable());
    Game().isAutoBossEnter = true;
    CanNextWave(Stage());
    EXPECT_TRUE(Game().IsWorldBossStage());

    Stage().bossState = eBossState::Success;
    // False means that the stage has no wave left, which is the cue to call CanNextStage.
    EXPECT_FALSE(CanNextWave(Stage()));
    EXPECT_EQ(Game().CurrentWorldIndex(), 0);
    CanNextStage(Stage());
    EXPECT_EQ(Game().CurrentWorldIndex(), 1);
    // Stage 101 is below the best of 150, so the best stays, while the total counts one more stage
    // and the waves begin again at 1.
    EXPECT_EQ(std::tie(Stage().bestStage, Stage().totalStage, Stage().currentWave), std::tuple(150, 1, 1));
}

TEST_F(WorldTest, PastTheLastWorldALookIsDrawnForEveryTenStages) {
    Start();
    // Stage 301 is the first one after 3 worlds of 100 stages.
    Stage().currentStage = 301;
    std::set<int> looks;
    for (int decade = 0; decade < 30; ++decade) {
        // insert returns the position of the value whether or not it was new, so look is this
        // decade's draw even when an earlier decade had the same one.
        const int look = *looks.insert(Game().CurrentInfiniteWorldIndex()).first;
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(Game().CurrentInfiniteWorldIndex(), look);
            CanNextStage(Stage());
        }
    }
    EXPECT_THAT(looks, testing::ElementsAre(0, 1));
}

TEST_F(WorldTest, AHeldButtonBuysMoreLevelsTheLongerItIsHeld) {
    DefineList("QuickLVUPStepList", "1,10,30");
    DefineList("QuickLVUPLevelList", "1,5,10");
    LoadTables();
    // The pairs sit on both sides of the thresholds 1, 10 and 30: 9 still buys 1 level, 10 buys 5.
    // A count of 0 lies below the first threshold and gives the last value, 10.
    for (const auto& [count, step] : {std::pair(0, 10), {1, 1}, {9, 1}, {10, 5}, {29, 5}, {30, 10}}) {
        EXPECT_EQ(GameData::GetLevelUpStep(count), step) << count;
    }
}

TEST_F(WorldTest, TheWaveRelicTakesItsFractionAsAChance) {
    Rows("Relic", "Key|effectType|effValue|effMax\nwave|504|1.25|9\nstar|508");
    Start();
    User().relicDataList.at(0)->level = 1;
    std::map<int, int> draws;
    for (int i = 0; i < 400; ++i) {
        // A relic value of 1.25 takes off one wave for certain and a second one with a chance of
        // 0.25, so the 3 waves become 2 or, about 100 times in 400, 1.
        Game().UpdateRelicWaveDecrease();
        ++draws[Game().MaxWaveCount()];
    }
    EXPECT_EQ(draws[1] + draws[2], 400);
    EXPECT_NEAR(draws[1], 100, 30);
}

TEST_F(WorldTest, AVacationResetsAllButWhatRelicsCarryOver) {
    Define("TRAINING_VACATION_GOLDRATE", 3);
    Rows("Relic", "Key|effectType|effValue|effMax|maxLv\nline|503|25|0.5|10\nstage|501|15|0.5|10\nstar|508");
    Start();
    const auto line = AddIfMissing(User().factoryLineDataList, "line");
    // Sets line and stage afresh for each call, so the cases do not depend on one another. Only
    // the relic levels carry over between them.
    const auto vacation = [&](int best) {
        line->isBuy = true;
        line->level = line->bestLevel = best;
        Stage() = {.bestStage = best, .currentStage = 4, .totalStage = 77};
        Game().InitializeVacation();
        // The stage gold is 10 doubled three times at stage 4, which is 80, paid at the vacation
        // rate of 3. It is the same after every call, so the gold is replaced and not added to.
        EXPECT_EQ(User().gold_inf, 80 * 3);
        EXPECT_EQ(std::pair(Stage().bestStage, Stage().totalStage), std::pair(best, 77));
        return std::tuple(line->isBuy, line->level, Stage().currentStage);
    };

    EXPECT_EQ(vacation(40), std::tuple(false, 1, 1));
    for (const auto& relic : User().relicDataList) relic->level = 1;
    // A relic carries over its value, but no more than effMax times the best. For a best of 40 the
    // cap is 20, so the line gets min(25, 20) = 20 and the stage min(15, 20) = 15.
    EXPECT_EQ(vacation(40), std::tuple(true, 20, 15));
    EXPECT_EQ(vacation(100), std::tuple(true, 25, 15));
    EXPECT_EQ(vacation(20), std::tuple(true, 10, 10));
    // Half of a best level of 1 is less than one level, and the line is lost as if there were no
    // relic.
    EXPECT_EQ(vacation(1), std::tuple(false, 1, 1));
}

TEST_F(WorldTest, AVacationNeverRestartsBelowTheFirstLevelOrStage) {
    Rows("Relic", "Key|effectType|effValue|effMax|maxLv\nline|503|25|0.1|10\nstage|501|15|0.1|10\nstar|508");
    Start();
    for (const auto& relic : User().relicDataList) relic->level = 1;
    const auto line = AddIfMissing(User().factoryLineDataList, "line");
    line->isBuy = true;
    line->level = line->bestLevel = 5;
    Stage() = {.bestStage = 5, .currentStage = 5};
    Game().InitializeVacation();
    // A tenth of 5 is also less than one, yet here the line stays bought and both values are
    // raised to 1.
    EXPECT_EQ(std::tie(line->isBuy, line->level, Stage().currentStage), std::tuple(true, 1, 1));
}

class OfflineTest : public WorldTest {
protected:
    // Time away is capped at an hour. A kill takes a minute and a piece five minutes, and offline
    // pieces fill at most half of a storage of 20.
    OfflineTest() {
        Define("OFFLINE_MAX_SECOND", kHour);
        Define("OFFLINE_NEXT_WAVE_SECOND", kMinute);
        Define("OFFLINE_NEXT_STAGE_SECOND", 2 * kMinute);
        Define("OFFLINE_REWARD_GOLD_RATE", 0.5f);
        Define("OFFLINE_REWARD_PIECE_SECOND", 5 * kMinute);
        Define("OFFLINE_MAX_PIECE_RATE", 0.5f);
        Define("PIECE_STORAGE_DEFAULT", 20);
        Define("MANA_MAX", 50);
    }
};

TEST_F(OfflineTest, PaysForTheTimeAwayUpToTheCap) {
    Define("MERGE_STATE_BUTTON_UNLOCK_LEVEL", 3);
    Start();
    EXPECT_FALSE(IsOfflineReward(User()));
    User().offlineTime = UtilTime::Now();
    Pass(kMinute);
    EXPECT_FALSE(IsOfflineReward(User()));
    Pass(9 * kMinute);
    EXPECT_TRUE(IsOfflineReward(User()));
    // Ten minutes give 10 kills of 10 gold each, halved by the gold rate and doubled by the
    // argument: 100.
    EXPECT_EQ(GetOfflineRewardGold(User(), 2), 20 * 10 / 2);
    // Pieces come from the level before the one that opens the merge board.
    EXPECT_EQ(GetOfflinePiece(User()), 0);
    User().level = 2;
    EXPECT_EQ(GetOfflinePiece(User()), 2);

    Pass(kDay - 10 * kMinute);
    Game().AddReward({eRewardType::OfflineSecondAdventure, 5});
    Game().AddReward({eRewardType::BonusOfflineSecond, 120});
    // The rewards lengthen the cap by 5 minutes and 120 seconds: 3600 + 300 + 120 = 4020 seconds,
    // or 67 kills. Pieces would come to 13 but stop at 20 * 0.5 = 10.
    EXPECT_EQ(GetOfflineMonsterKillCount(User()), 67);
    EXPECT_EQ(GetOfflinePiece(User()), 10);
    // Mana ignores the cap on time away and counts one for each minute of the full day.
    EXPECT_EQ(UpdateOfflineRecoveryMp(User()), 24 * 60);
}

TEST_F(OfflineTest, AClockSetBackAndForwardAcrossLaunchesPaysOnlyTheRealTimeAway) {
    Start();
    StampOfflineTime(User(), Game().IntervalTime);
    // Repeating the round shows that no error builds up from one clock change to the next.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // Launched with the clock a day back, and played for ten minutes.
        Restart(-kDay);
        EXPECT_EQ(GetOfflineSecond(User()), 0);
        StampOfflineTime(User(), Game().IntervalTime);
        device.Advance(10 * kMinute);
        engine->Step();
        StampOfflineTime(User(), Game().IntervalTime);
        // Set right again, five minutes after that game was left.
        Restart(kDay + 5 * kMinute);
        // Comparing the clock with the last stamp alone would give a day and five minutes here.
        EXPECT_NEAR(GetOfflineSecond(User()), 5 * kMinute, 1);
        StampOfflineTime(User(), Game().IntervalTime);
    }
}

TEST_F(OfflineTest, TimeAwayGoldIsOwedUntilItIsPaidOnce) {
    Start();
    const Infinite start = User().gold_inf;
    OfflineRewardDue::Owe(User(), 7);
    OfflineRewardDue::Owe(User(), 5);
    // Pays the newest debt, 5, doubled by the argument, but returns the amount before doubling.
    // The older 7 stays owed.
    EXPECT_EQ(OfflineRewardDue::PayLatest(User(), 2), 5);
    EXPECT_EQ(User().gold_inf, start + 10);

    // A run that ends before the popup pays leaves the gold to the next start, which pays it once.
    Restart();
    EXPECT_EQ(User().gold_inf, start + 17);
    EXPECT_FALSE(OfflineRewardDue::IsOwed(User()));
    Restart();
    EXPECT_EQ(User().gold_inf, start + 17);
    EXPECT_EQ(OfflineRewardDue::PayLatest(User()), 0);
}

TEST_F(OfflineTest, TheStageIsHeldBackByStrengthTimeAndTheBestStage) {
    Define("MONSTER_STANDARD_HP_DEFAULT", 1);
    DefineList("MONSTER_STANDARD_HP_RATE_LIST", "2");
    Define("OFFLINE_ATTACK_VALUE", 1);
    Define("OFFLINE_BOSSHP_RATE", 1);
    Define("OFFLINE_MAX_STAGE_RATE", 0.5f);
    Rows("Character", "Key|classType|atk|hp|atkPow\nknight|1|1000|1|1");
    Rows("Relic", "Key|effectType|effValue\nmight|502|1\nstar|508");
    Rows("Item", "Key|itemType|classType|atkSpeed\nsword|2|1|1");
    Rows("Machine", "Key|machineType|itemKey\nforge|3|sword");
    Rows("FactoryLine_Level", "Key|lineLevel|skeletonMachineSkinName\nfirst|10|wood");
    Rows("FactoryLine", "Key|index|unitKey|machineKeyList\nswords|1|knight|forge");
    Start();
    User().offlineTime = UtilTime::Now();
    Stage() = {.bestStage = 100, .currentStage = 2};
    Pass(8 * kMinute);
    // Without a bought line there is no strength to advance with, however long the time away.
    EXPECT_EQ(GetOfflineStage(User()), 2);

    FactoryDataExtensions::SetPurchaseFactory(*User().factoryLineDataList.at(0));
    FactoryDataExtensions::InitializeMachineData(*User().factoryLineDataList.at(0));
    // Eight minutes are 8 kills, and a stage takes 4, three waves and the boss, so the user gets
    // from stage 2 to 4.
    EXPECT_EQ(GetOfflineStage(User()), 4);
    // Relics that take off more waves than there are leave the boss: a stage for every kill.
    Game().WaveRelicDecreaseCount = 5;
    EXPECT_EQ(GetOfflineStage(User()), 10);
    Game().WaveRelicDecreaseCount = 0;
    Pass(kDay);
    // The capped hour would allow 60 / 4 = 15 more stages, to 17, and half the best stage is 50.
    // What stops the user at 11 is strength, as monster health doubles from stage to stage.
    EXPECT_EQ(GetOfflineStage(User()), 11);
    Stage().bestStage = 12;
    // Now the best stage is the tightest limit: 12 * 0.5 = 6.
    EXPECT_EQ(GetOfflineStage(User()), 6);
}

TEST_F(OfflineTest, DaysTurnAtMidnight) {
    Start();
    // The test clock starts 15 hours before midnight, so this stops 30 seconds short of it.
    Pass(15 * kHour - 30);
    EXPECT_EQ(GetRemainDayTime(User()).TotalSeconds(), 30);
    const DateTime lateYesterday = UtilTime::Now();
    Pass(30);
    // At midnight itself a whole day remains, not zero. Half a minute across midnight already
    // counts as one day passed.
    EXPECT_EQ(GetRemainDayTime(User()).TotalHours(), 24);
    EXPECT_EQ(GetPassDay(User(), lateYesterday), 1);
}

TEST_F(OfflineTest, AClockSetBackBetweenRunsTakesNothing) {
    Define("BOSSCHALLENGE_BOSSTICKET_MAX", 5);
    Define("BOSSCHALLENGE_BOSSTICKET_CHARGEINTERVAL", kHour);
    Rows("Quest_Daily", "Key|timingType|countType|countMin|countMax\nkills|1|1|5|5");
    Start();
    User().offlineTime = User().bossChallengeTicket.useTime = UtilTime::Now();
    User().bossChallengeTicket.ticket = 2;
    User().boosterGold.endTime = UtilTime::Now().AddHours(1);
    Game().OnEventQuest(eQuestTimingType::MonsterKill, 0, 0, 3, 1);

    Restart(-2 * kDay);
    // Mana and pieces are full at this point, so a negative amount worked out from the earlier
    // clock would show up as a loss below.
    AddMP(User(), UpdateOfflineRecoveryMp(User()));
    AddNormalPiece(User(), GetOfflinePiece(User()));

    EXPECT_FALSE(IsOfflineReward(User()));
    EXPECT_EQ(User().mp, 50);
    EXPECT_EQ(User().piece, 20);
    EXPECT_EQ(User().bossChallengeTicket.GetTicket(), 2);
    EXPECT_EQ(User().bossChallengeTicket.GetRemainTime().TotalHours(), 1);
    EXPECT_TRUE(BoosterDataExtensions::IsBooster(User().boosterGold));
    EXPECT_EQ(User().questData.dailyData.taskDataList.at(0)->currentValue, 3);
}

}  // namespace
