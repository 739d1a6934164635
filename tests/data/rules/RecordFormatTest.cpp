// The keys of these records, and their order, are part of the save format.
#include <gtest/gtest.h>

#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/pass/PassData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/training/TrainingData.h"
#include "engine/serial/Archive.h"

namespace {

template <class Record>
void ExpectKept(const std::string& json) {
    Record record;
    ASSERT_TRUE(Archive::FromJson(json, record)) << json;
    EXPECT_EQ(Archive::ToJson(record), json);
}

TEST(RecordFormat, EveryRecordWritesBackWhatItRead) {
    ExpectKept<FactoryLineData>(
        R"({"Key":"k","gradeLevel":2,"level":3,"bestLevel":4,"productSecond":0.5,"classType":6,"machineList":[)"
        R"({"Key":"m","machineType":2,"machineSkinName":"s","itemKey":"i"}],"costumeKey":"c","skinItemDataList":[)"
        R"({"Key":"o","isLock":false,"isGain":true}],"isBuy":false,"isFirstBuy":true,"noticeMarkType":2})");
    ExpectKept<ItemData>(
        R"({"Key":"k","gradeLevel":2,"level":3,"exp":9007199254740993,"classType":4,"itemType":1,"isLock":false,"skinKey":"s"})");
    ExpectKept<SkinData>(R"({"Key":"k","isLock":false,"isGain":true,"noticeMark":1})");
    ExpectKept<SkillSlotData>(R"({"Key":"","isLock":false,"skillData":{"Key":"k","level":2,"isLock":true}})");
    ExpectKept<RelicData>(R"({"Key":"k","level":1,"count":-2,"isOpen":true})");
    ExpectKept<PassData>(R"({"Key":"k","level":1,"passRewardType":2,"freeRewardType":3,"passRewardCount":4,)"
                         R"("freeRewardCount":5,"passRewardGet":true,"freeRewardGet":false})");

    ExpectKept<MergeSlotData>(R"({"Key":"","isNew":true,"cellPosition":{"x":1,"y":-1}})");
    ExpectKept<MergeItemData>(R"({"Key":"k","cellPosition":{"x":1,"y":-1},"Guid":"g","isShow":true})");
    ExpectKept<AutoMergeData>(R"({"Key":"","level":2})");
    ExpectKept<MergeRewardStoneData>(R"({"Key":"k","curCount":1,"maxCount":2})");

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

    const std::string package = R"({"Key":"k","dataTime":{"Ticks":1},"isShowing":true,"userPurchaseCount":2,)";
    ExpectKept<ShopDailyGearData>(package + R"("isPurchase":true})");
    ExpectKept<ShopRaidPackageData>(package + R"("isPurchase":true})");
    ExpectKept<ShopHeroPackageData>(package + R"("itemKey":"i","isPurchase":true,"levelPackageOpen":3})");
    ExpectKept<LeaguePackageData>(package + R"("itemKey":"i","itemGrade":3,"isPurchase":true})");
}

}  // namespace
