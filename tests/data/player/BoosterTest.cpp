/*
 * Covers the timed boosters: the ones lengthened by use, the ones fed by gears, and the mana
 * fairy. Each test defines its own constants before Start, then reads remaining times and effect
 * values back from the user's records.
 */
#include "core/CoreLinks.h"
#include "core/bus/EventMessage.h"
#include "data/DataTest.h"
#include "data/state/booster/GearData.h"
#include "data/state/user/UserExtensions.h"

namespace {

using BoosterTest = DataTest;

TEST_F(BoosterTest, ExtensionsGrowWithUseStartFromNowAndAreCapped) {
    using namespace BoosterDataExtensions;
    DefineList("BOOSTER_DURATION_LIST", "100,300");
    Define("BOOSTER_MAX_DURATION", 500);
    Define("BOOSTER_PRODUCTIONTIME_RATE", 0.5f);
    Start();
    BoosterData& booster = User().boosterProduct;
    // The first use gives 100 and the second adds 300 to reach 400. The third stops at 500, the
    // defined maximum.
    for (const float seconds : {100, 400, 500}) {
        SetBoosterReady(booster);
        AddBooster(booster, eBoosterType::Product);
        ++User().boosterCount;
        EXPECT_EQ(GetBoosterTime(booster), seconds);
    }
    EXPECT_EQ(Game().GetBoosterProductEffectValue(), 0.5f);
    Game().CurrentGameState = eGameState::Raid;
    EXPECT_EQ(Game().GetBoosterProductEffectValue(), 0);
    Restart(501);
    EXPECT_EQ(Game().GetBoosterProductEffectValue(), 0);
}

TEST_F(BoosterTest, GearsOfOneRateFeedOneUncappedBooster) {
    Rows("Gear", "Key|gearRate|gearMinite\nhour|2|60\nminute|2|1");
    Start();
    int messages = 0;
    CoreLinks::Current().receivers.mainUI = [&](EventMessage&) { ++messages; };
    Game().AddReward({eRewardType::Gear, 10, "hour"});
    Game().AddReward({eRewardType::Gear, 1, "minute"});

    // Asking for 11 of the 10 owned gears is refused as a whole: the next line can still use all
    // 10.
    EXPECT_FALSE(GearDataExtensions::UseGear(*User().gearDataList[0], 11));
    EXPECT_TRUE(GearDataExtensions::UseGear(*User().gearDataList[0], 10));
    EXPECT_TRUE(GearDataExtensions::UseGear(*User().gearDataList[1], 1));
    // Both gears have rate 2, so their times add up in one record: 10 times 60 minutes plus 1
    // minute. BOOSTER_MAX_DURATION isn't defined here.
    ASSERT_EQ(User().gearBoosterDataList.size(), 1u);
    EXPECT_EQ(GearBoosterDataExtensions::GetBoosterTime(*User().gearBoosterDataList[0]), 10 * kHour + kMinute);
    EXPECT_EQ(messages, 2);
}

TEST_F(BoosterTest, TheManaFairyGivesByHowItWasTaken) {
    Define("MANA_MAX", 100);
    DefineList("FAIRY_MPREGEN_FREE", "0.01,20");
    DefineList("FAIRY_MPREGEN_RV", "0.04,60");
    Start();
    EXPECT_EQ(GameData_User_Extensions::GetMpRecovery(User()), 1);
    FairyBoosterData& fairy = *Game().GetFairyBoosterData(eFairyBoosterType::Mp);
    fairy.rewardType = eFairyRewardType::Ads;
    fairy.duration = 2;
    EXPECT_EQ(GameData_User_Extensions::GetMpRecovery(User()), 8);
    // Without an argument the duration follows the fairy's own rewardType, here Ads. Naming Free
    // reads the other list, whatever the fairy holds.
    EXPECT_EQ(Game().GetFairyMpDuration(), 60);
    EXPECT_EQ(Game().GetFairyMpDuration(eFairyRewardType::Free), 20);
}

}  // namespace
