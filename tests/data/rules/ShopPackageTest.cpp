/*
 * Checks the shop's lasting packages and goods: which table rows get a record in the save, when
 * each package is offered, and how long it stays. Most tests follow one path: write Shop rows,
 * Start so that the records are made, set the player's progress or a record's purchase count and
 * time, then ask Game which package is due. Time moves only through Pass and Restart, so limits
 * are tried to the second.
 */
#include <set>

#include "FactoryFixture.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/shop/ShopPackageData.h"

namespace {

using namespace ShopPackageDataExtensions;
using ShopPackageTest = FactoryFixture;
using testing::ElementsAre;
using testing::IsEmpty;

// The second table brings new rows to a save that already has records, as an update of the game
// would. The purchase count set in between shows whether the old record was kept or made anew.
TEST_F(ShopPackageTest, AStartAddsRecordsForNewRowsAndKeepsTheOld) {
    Rows("Shop",
         "Key|shopItemType|priceType|rewardCount1\n"
         "few|1|4|10\n"
         "many|1|3|100\n"
         "s1|3|3|0\n"
         "401030008|4|3|0");
    Start();
    User().shopStaticPackageList[0]->userPurchaseCount = 1;
    Rows("Shop",
         "Key|shopItemType\n"
         "s2|3\n"
         "s3|3\n"
         "401020003|3\n"
         "401020004|3");
    Restart();
    ASSERT_EQ(User().shopStaticPackageList.size(), 4u);
    EXPECT_EQ(User().shopStaticPackageList[0]->userPurchaseCount, 1);
    // The list holds s1, s2, s3 and 401020003, in that order, so the offline package is the record
    // at index 3 itself and not a copy. 401020004 would be the fifth.
    EXPECT_EQ(Game().ShopOfflinePackageData, User().shopStaticPackageList[3]);
    EXPECT_EQ(Game().ShopVacationPackageData, nullptr) << "a fifth static package gets no record";
    EXPECT_THAT(User().shopFloatingPackageList, IsEmpty());
    // Both "few" and "many" have item type 1, but only "few" has price type 4, the one that makes
    // a record for goods paid with a video.
    EXPECT_EQ(User().ShopADItemDataList.size(), 1u);

    // The amounts of the rows are upper bounds: 10 still belongs to the first picture, 11 passes
    // to the second, and 101, above both rows, falls back to the first.
    EXPECT_EQ(Game().GetSpriteJewel(10), eShopJewelType::Handful);
    EXPECT_EQ(Game().GetSpriteJewel(11), eShopJewelType::Mound);
    EXPECT_EQ(Game().GetSpriteJewel(101), eShopJewelType::Handful);
}

TEST_F(ShopPackageTest, TheFirstTimedBoxTakesAnHourAndTheBoxOfTenWaitsForLines) {
    Rows("Shop",
         "Key|shopItemType|rewardType1|purchaseCoolTime\n"
         "401010008|2|3|86400\n"
         "ten|2|21|0");
    Define("OPEN_HIGHTBOX10_FACTORYLINE_COUNT", 1);
    Start();
    const auto& boxes = User().shopItemBoxList;
    // The row asks for a whole day, but a box that has not been taken yet waits only an hour.
    EXPECT_EQ(ShopItemBoxDataExtensions::GetCoolTime(*boxes[0]).TotalSeconds(), kHour);
    Pass(kHour);
    EXPECT_FALSE(ShopItemBoxDataExtensions::IsCoolTime(*boxes[0]));
    EXPECT_TRUE(ShopItemBoxDataExtensions::IsOpen(*boxes[0]));
    EXPECT_FALSE(ShopItemBoxDataExtensions::IsOpen(*boxes[1]));
    // One bought line meets the count of 1 defined above. Until then the second box stays closed,
    // although it has no waiting time.
    Buy("sword");
    EXPECT_TRUE(ShopItemBoxDataExtensions::IsOpen(*boxes[1]));
}

TEST_F(ShopPackageTest, VideoGoodsComeBackAWholeDayAfterTheLastVideo) {
    Rows("Shop",
         "Key|shopItemType|priceType|dailyLimit|purchaseCoolTime\n"
         "video|1|4|5|60");
    Start();
    using namespace ShopADItemDataExtensions;
    ShopADItemData& good = *User().ShopADItemDataList[0];
    // The good is put in the state it has just after the fifth and last video of its daily limit.
    good.dataTime = UtilTime::Now();
    good.dailyWatch = 5;
    EXPECT_TRUE(IsCoolTime(good));
    // The day is counted from that video and not from midnight, so one second short of 24 hours
    // nothing has come back yet.
    Pass(kDay - 1);
    EXPECT_FALSE(ResetDailyWatch(good));
    EXPECT_FALSE(IsRemain(good));
    Pass(1);
    EXPECT_TRUE(ResetDailyWatch(good));
    EXPECT_TRUE(IsRemain(good));
}

TEST_F(ShopPackageTest, VideosAreFreeByRightOrWhileTheBoughtDaysLast) {
    Rows("Shop",
         "Key|shopItemType|rewardCount2\n"
         "401070001|7|30");
    Start();
    User().skipAdsFairy = true;
    // The right for one kind of video does not reach the others.
    EXPECT_TRUE(Game().IsFreeAds(eRewardAdsType::Fairy));
    EXPECT_FALSE(Game().IsFreeAds(eRewardAdsType::All));

    Game().ShopJewelAdsSkipPackageData->dataTime = UtilTime::Now();
    // The 30 of rewardCount2 is a number of days from the purchase. The restart shows that the
    // time bought is kept in the save, and the right ends exactly with the last second of day 30.
    Restart(30 * kDay - 1);
    EXPECT_TRUE(Game().IsFreeAds(eRewardAdsType::All));
    Pass(1);
    EXPECT_FALSE(Game().IsFreeAds(eRewardAdsType::All));
    User().skipAdsAll = true;
    EXPECT_TRUE(Game().IsFreeAds(eRewardAdsType::All));
}

TEST_F(ShopPackageTest, StaticPackagesTakeTurnsAndSellUpToTheirLimit) {
    Rows("Shop",
         "Key|shopItemType|purchaseCount|rewardType1|rewardCount1|rewardType3|rewardCount3\n"
         "once|3|1|1|50|5|7\n"
         "always|3|0|0|0|0|0");
    Define("PACKAGE_REFRESHTIME", kMinute);
    Start();
    const auto once = Game().GetShowStaticData();
    const auto always = Game().GetShowStaticData();
    // Each call hands out the next package not yet on show, and with both rows out there is
    // nothing left for a third.
    EXPECT_EQ(Game().GetShowStaticData(), nullptr);
    // The row leaves out its second reward, and the list closes the gap instead of carrying an
    // empty entry.
    EXPECT_THAT(GetRewardDatas(*once),
                ElementsAre(RewardData{eRewardType::Jewel, 50}, RewardData{eRewardType::Medal, 7}));

    once->userPurchaseCount = always->userPurchaseCount = 1;
    once->dataTime = always->dataTime = UtilTime::Now();
    // A purchase limit of 0 means no limit, so a package bought once can be bought again at once
    // and needs no timer. The other has reached its limit of 1 and shows a timer for the minute
    // defined above.
    EXPECT_TRUE(IsPurchasable(*always));
    EXPECT_FALSE(ShopStaticPackageDataExtensions::IsShowTimer(*always));
    EXPECT_TRUE(ShopStaticPackageDataExtensions::IsShowTimer(*once));
    Pass(kMinute);
    EXPECT_FALSE(ShopStaticPackageDataExtensions::IsShowTimer(*once));
}

TEST_F(ShopPackageTest, EachWorldLeftBehindBringsItsFloatingPackage) {
    Rows("Shop",
         "Key|shopItemType|purchaseCount\n"
         "w2|4|1\n"
         "w3|4|1\n"
         "w4|4|1\n"
         "w5|4|1");
    Start();
    User().stageData.bestStage = 100;
    Game().SetShowFloatingPackage();
    // Stage 100 still belongs to the first world, so no world has been left behind yet.
    EXPECT_EQ(Game().GetShowFloatingData(true), nullptr);
    EXPECT_FALSE(Game().IsShowLastFloatingData());

    // Stage 301 is the first of the fourth world, which brings w2, w3 and w4 together. As w2 has
    // reached its limit, the oldest on offer is w3 and the newest w4, while w5 waits for the next
    // world.
    User().shopFloatingPackageList[0]->userPurchaseCount = 1;
    User().stageData.bestStage = 301;
    Game().SetShowFloatingPackage();
    EXPECT_TRUE(Game().IsShowLastFloatingData());
    EXPECT_EQ(Game().GetShowFloatingData(false)->Key, "w3");
    EXPECT_EQ(Game().GetShowFloatingData(true)->Key, "w4");
}

TEST_F(ShopPackageTest, AHeroPackageIsOfferedOnceWhenItsClassIsReached) {
    Rows("Shop",
         "Key|shopItemType|rewardCount1|purchaseCoolTime\n"
         "archers|8|2|60");
    Start();
    Buy("sword");
    EXPECT_EQ(Game().GetHeroPackageData(), nullptr);
    Buy("axe");
    const auto package = Game().GetHeroPackageData();
    ASSERT_NE(package, nullptr);
    package->isShowing = true;
    package->dataTime = UtilTime::Now();
    EXPECT_THAT(Game().GetShowHeroPackageList(), ElementsAre(package));
    // The offer lasts the 60 seconds of its row, and once it has run out the same package is not
    // handed out again.
    Pass(kMinute);
    EXPECT_THAT(Game().GetShowHeroPackageList(), IsEmpty());
    EXPECT_EQ(Game().GetHeroPackageData(), nullptr);

    package->itemKey = "bow";
    package->ItemData()->gradeLevel = 3;
    // An offered item is worth having only while its grade is above the player's own: 3 is good
    // until the player's bow also reaches 3.
    EXPECT_TRUE(ShopHeroPackageDataExtensions::IsItemVaild(*package));
    Item("bow")->gradeLevel = 3;
    EXPECT_FALSE(ShopHeroPackageDataExtensions::IsItemVaild(*package));
    package->itemKey = "hood";
    // The item was already read once under the key "bow", so a result kept from then would be
    // wrong here.
    EXPECT_EQ(package->ItemData()->Key, "hood");
}

TEST_F(ShopPackageTest, ARaidPackageFollowsAHardWinAndIsRenewedUntilTaken) {
    Rows("Shop",
         "Key|index|shopItemType|purchaseCount|purchaseCoolTime\n"
         "venom|1001|13|1|60\n"
         "frost|1002|13|1|60");
    Start();
    EXPECT_EQ(Game().GetRaidPackageData(), nullptr);
    // Two losses before the win are what make it a hard one. They go to the raid at index 1, so
    // the package must come from the second row.
    for (const bool won : {false, false, true}) GameData_Raid_Extensions::AddResult(*User().raidDataList[1], won);
    const auto package = Game().GetRaidPackageData();
    ASSERT_EQ(package, User().shopRaidPackageDataList[1]);

    package->isShowing = true;
    // An hour is far more than the 60 seconds of the row, so the package is still listed only
    // because it was renewed.
    Pass(kHour);
    EXPECT_THAT(Game().GetShowRaidPackageList(), ElementsAre(package));
    package->userPurchaseCount = 1;
    Pass(kHour);
    EXPECT_THAT(Game().GetShowRaidPackageList(), IsEmpty());
}

TEST_F(ShopPackageTest, OneRelicPackageOfAnOpenBossIsOfferedEachDay) {
    Rows("Shop",
         "Key|shopItemType|rewardType1\n"
         "r1|21|25\n"
         "r2|21|26\n"
         "r3|21|27\n"
         "noBoss|21|28");
    // The relic packages belong to the bosses in order, so the fourth row has no boss to go with.
    Rows("BossChallenge",
         "Key|unlcokStage\n"
         "ogre|10\n"
         "troll|10\n"
         "giant|11");
    Start();
    const auto today = [] { return ShopRelicPackageExtensions::GetRelicPackageData(User().shopRelicPackageList); };
    EXPECT_EQ(today(), nullptr);

    User().stageData.bestStage = 11;
    std::set<std::string> offered;
    // Two reads on one day must agree, and twenty days give every eligible package ample chance to
    // turn up. The giant's stage of 11 is reached but not passed, so r3 must stay out.
    for (int day = 0; day < 20; ++day, Pass(kDay)) {
        const auto package = today();
        EXPECT_EQ(today(), package);
        offered.insert(package->Key);
    }
    EXPECT_THAT(offered, ElementsAre("r1", "r2"));
}

}  // namespace
