// The keys of these records, and their order, are part of the save format.
#include <gtest/gtest.h>

#include "data/state/UserData.h"
#include "data/state/booster/GearData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/pass/PassData.h"
#include "data/state/pvp/PvPData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/reward/PackageInfoData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/serial/Archive.h"

namespace {

// Reads the text into a fresh record and writes it again, then compares the two texts exactly. A
// renamed, moved, added or dropped key therefore fails. A field that is not read comes back with
// its default, so a sample value equal to that default would not reveal it.
template <class Record>
void ExpectKept(const std::string& json) {
    Record record;
    // A failed read leaves only this helper, so the remaining records are still checked.
    ASSERT_TRUE(Archive::FromJson(json, record)) << json;
    EXPECT_EQ(Archive::ToJson(record), json);
}

TEST(RecordFormat, EveryRecordWritesBackWhatItRead) {
    // Machines and skins are written inside the line itself, each with its own keys in order.
    ExpectKept<FactoryLineData>(
        R"({"Key":"k","gradeLevel":2,"level":3,"bestLevel":4,"productSecond":0.5,"classType":6,"machineList":[)"
        R"({"Key":"m","machineType":2,"machineSkinName":"s","itemKey":"i"}],"costumeKey":"c","skinItemDataList":[)"
        R"({"Key":"o","isLock":false,"isGain":true}],"isBuy":false,"isFirstBuy":true,"noticeMarkType":2})");
    // The experience is 2^53 + 1, which a double cannot hold: passing through one would return a
    // number ending in 992. The item's options and notice mark are not part of the text.
    ExpectKept<ItemData>(
        R"({"Key":"k","gradeLevel":2,"level":3,"exp":9007199254740993,"classType":4,"itemType":1,"isLock":false,"skinKey":"s"})");
    ExpectKept<SkinData>(R"({"Key":"k","isLock":false,"isGain":true,"noticeMark":1})");
    // An empty key is still written, not left out.
    ExpectKept<SkillSlotData>(R"({"Key":"","isLock":false,"skillData":{"Key":"k","level":2,"isLock":true}})");
    // The count may be negative, because a relic's first level can cost more pieces than were
    // gained.
    ExpectKept<RelicData>(R"({"Key":"k","level":1,"count":-2,"isOpen":true})");
    ExpectKept<PassData>(R"({"Key":"k","level":1,"passRewardType":2,"freeRewardType":3,"passRewardCount":4,)"
                         R"("freeRewardCount":5,"passRewardGet":true,"freeRewardGet":false})");

    ExpectKept<OptionData>(R"({"isBGM":true,"isSFX":false,"isText":true})");
    ExpectKept<StageData>(
        R"({"bestStage":9,"currentStage":8,"currentWave":7,"bossType":1,"bossState":2,"totalStage":6})");
    ExpectKept<WorldData>(R"({"Key":"k","currentStage":2,"isBoss":true})");
    ExpectKept<AdventureItemData>(R"({"Key":"k","worldNum":1,"stage":2,"isReward":true})");
    ExpectKept<TutorialData>(R"({"Key":"k","isComplete":true,"tutorialState":3})");
    ExpectKept<PackageInfoData>(R"({"eShopItemRewardType":3,"packageValue":4})");
    // The two task lists share a name but not a layout: daily tasks also store isReward and
    // isReflash, achievements only their key and two values. Times are objects with Ticks, not
    // plain numbers.
    ExpectKept<QuestData>(R"({"dailyData":{"day":2,"dateTime":{"Ticks":3},"taskDataList":[)"
                          R"({"Key":"d","currentValue":4,"destinationValue":5,"isReward":true,"isReflash":false}],)"
                          R"("isAchieveReward":true,"isWeek3Reward":false,"isWeek7Reward":true,"isWeek7Achieve":false,)"
                          R"("accrue_task":6,"accrue_achieve":7,"accrue_week3":8,"accrue_week7":9},)"
                          R"("achievementData":{"taskDataList":[{"Key":"a","currentValue":1,"destinationValue":2}]}})");

    ExpectKept<RaidStageData>(R"({"num":1001,"level":2,"unlockStage":3,"resultList":[false,true]})");
    ExpectKept<BossChallengeData>(R"({"Key":"k","enterCount":1,"isFirstReward":true})");
    ExpectKept<BossChallengeTicket>(R"({"useTime":{"Ticks":1},"ticket":2})");
    // These keys begin with capitals, unlike those of most records, and a change of case would
    // break the match.
    ExpectKept<PvPTeamData>(R"({"Index":1,"Change":true,"ClassType":2})");

    // Fractions here and below are halves and quarters, exact in binary, so the text comes back
    // digit for digit.
    ExpectKept<BoosterData>(R"({"Key":"k","startTime":{"Ticks":1},"endTime":{"Ticks":2},"duration":0.5})");
    ExpectKept<FairyBoosterData>(R"({"Key":"k","rewardType":1,"curTime":0.25,"duration":0.5})");
    ExpectKept<GearData>(R"({"Key":"k","rate":1,"duration":0.5,"count":2,"chance":3})");
    // Same as the record above but without a count, so the two cannot share one layout.
    ExpectKept<GearDailyData>(R"({"Key":"k","rate":1,"duration":0.5,"chance":3})");
    // The key is text even when it looks like a number, so it keeps its quotes while the rate has
    // none.
    ExpectKept<GearBoosterData>(R"({"Key":"2","endTime":{"Ticks":1},"rate":2})");

    // Cells can have negative coordinates, as the board also grows below zero.
    ExpectKept<MergeSlotData>(R"({"Key":"","isNew":true,"cellPosition":{"x":1,"y":-1}})");
    ExpectKept<MergeItemData>(R"({"Key":"k","cellPosition":{"x":1,"y":-1},"Guid":"g","isShow":true})");
    ExpectKept<AutoMergeData>(R"({"Key":"","level":2})");
    ExpectKept<MergeRewardStoneData>(R"({"Key":"k","curCount":1,"maxCount":2})");

    // The part the training records have in common, left open so that each adds its own fields and
    // the closing brace. The big number stores all five value parts, including those that are
    // zero.
    const std::string training =
        R"({"Key":"k","level":2,"isUnpack":true,"isLock":false,"effectValue":)"
        R"({"currentDigit":1,"values":{"_val1":1,"_val2":0,"_val3":0,"_val4Ex":0,"_val5Ex":0}},)";
    ExpectKept<TrainingStoneData>(training + R"("gradeStep1":1,"rateStep1":0.25,"gradeStep2":2,"rateStep2":0.75})");
    ExpectKept<TrainingProductSpeedData>(training + R"("effectValueList":[0.5,1.5]})");
    ExpectKept<TrainingJewelData>(training + R"("mineSlot":3,"mineSecond":0.5})");

    ExpectKept<ShopItemBoxData>(R"({"Key":"k","dataTime":{"Ticks":1}})");
    ExpectKept<ShopADItemData>(R"({"Key":"k","dataTime":{"Ticks":1},"dailyWatch":2})");
    ExpectKept<ShopRaidGoodData>(R"({"Key":"k","itemKey":"i","isPurchase":true})");
    ExpectKept<ShopDailyRelicData>(R"({"Key":"k","itemKey":"i","isPurchase":true})");
    ExpectKept<ShopDailyData>(R"({"Key":"k","itemKey":"i","stoneKey":"s","discountRate":0.5,"isPurchase":true})");

    // Only the fields that open every package are shared. isPurchase has to stay out: it follows
    // the dates directly in two records, but comes after itemKey or itemGrade in the others.
    const std::string package = R"({"Key":"k","dataTime":{"Ticks":1},"isShowing":true,"userPurchaseCount":2,)";
    ExpectKept<ShopDailyGearData>(package + R"("isPurchase":true})");
    ExpectKept<ShopRaidPackageData>(package + R"("isPurchase":true})");
    ExpectKept<ShopHeroPackageData>(package + R"("itemKey":"i","isPurchase":true,"levelPackageOpen":3})");
    ExpectKept<LeaguePackageData>(package + R"("itemKey":"i","itemGrade":3,"isPurchase":true})");
}

}  // namespace
