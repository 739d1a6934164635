/*
 * Exercises everything that changes what the user owns: gold, medals, jewels, mana, experience,
 * skills, raid tickets and rewards. The first group calls the user functions directly and looks at
 * bonuses, caps and level limits. The second group goes through Game().AddReward, GetReward,
 * HasReward and ConsumeReward, which lead each reward kind to a counter, a purchase or a record.
 * Tables and constants are set before Start, because the user's records are built on them.
 */
#include "data/DataTest.h"
#include "data/state/DataHooks.h"
#include "data/state/booster/GearData.h"
#include "data/state/item/ItemData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/user/UserExtensions.h"

namespace {

using namespace GameData_User_Extensions;
using CurrencyTest = DataTest;

TEST_F(CurrencyTest, GoldTakesOnlyTheBonusesAskedFor) {
    Define("BOOSTER_GOLD_RATE", 1);
    Define("MERGE_COLLECTION_UNLOCKLV", 2);
    Define("MERGE_COLLECTION_GOLDINCREASE", 3);
    Start();
    EXPECT_EQ(GetGoldBonusRate(User(), eAddGoldType::All), 1);

    User().boosterGold.endTime = UtilTime::Now().AddHours(1);
    User().discoveryMergeItemStep = 2;
    // The collection bonus is set by its own call, after the discovery step it depends on.
    SetMergeCollectionBonus(User());
    auto& gear = User().gearBoosterDataList.emplace_back(std::make_shared<GearBoosterData>());
    gear->rate = 5;
    gear->endTime = UtilTime::Now().AddHours(1);
    // The factors multiply: the booster gives 1 + 1 = 2, the collection 9 and the gear its rate of
    // 5, which makes 90.
    EXPECT_EQ(GetGoldBonusRate(User(), eAddGoldType::All), 2 * 9 * 5);
    // Only the two flagged bonuses count, so 10 gold becomes 10 * 2 * 5 = 100 and the collection's
    // 9 is left out.
    AddGold(User(), 10, eAddGoldType::Booster | eAddGoldType::Gear);
    EXPECT_EQ(User().gold_inf, 100);
    // An ended gear pays nothing from that moment, whatever the screen still shows.
    gear->endTime = UtilTime::Now().AddSeconds(-1);
    EXPECT_EQ(GetGoldBonusRate(User(), eAddGoldType::All), 2 * 9);
}

TEST_F(CurrencyTest, CountersStopAtTheirEnds) {
    Define("MANA_MAX", 100);
    Start();
    std::vector<std::string> events;
    DataHooks::Current().SetLogEvent = [&](std::string_view key) { events.emplace_back(key); };

    AddMedal(User(), 1);
    // The medal counter already holds 1, so a plain unsigned addition would wrap round to 0. Both
    // counters stop at the largest value instead, and the overflow is logged once, not once for
    // each counter.
    AddMedal(User(), UINT64_MAX);
    EXPECT_EQ(std::pair(User().medal, User().accrueMedal), std::pair(UINT64_MAX, UINT64_MAX));
    EXPECT_THAT(events, testing::ElementsAre("Overflow_Medal"));

    User().jewel = 1;
    // 1 + INT_MAX would overflow a signed int, so the sum has to be limited before it is stored.
    // Mana has a lower limit, MANA_MAX, and taking 101 from 100 leaves 0 rather than -1.
    AddJewel(User(), INT_MAX);
    EXPECT_EQ(User().jewel, INT_MAX);
    AddMP(User(), INT_MAX);
    EXPECT_EQ(User().mp, 100);
    SubMP(User(), 101);
    EXPECT_EQ(User().mp, 0);
}

TEST_F(CurrencyTest, ExperienceFillsOneLevelAtATimeAndLevelsOpenRoom) {
    Define("USER_EXP_DEFAULT", 10);
    Define("USER_EXP_POW", 2.5f);
    Define("USER_MAX_LEVEL", 3);
    Define("MERGE_STATE_BUTTON_UNLOCK_LEVEL", 2);
    Define("PIECE_STORAGE_DEFAULT", 10);
    Define("PIECE_STORAGE_WEIGHT", 1.5f);
    Define("MERGE_SLOT_DEFAULT", 4);
    Define("MERGE_SLOT_MULTI", 2);
    Define("MERGE_SLOT_MAX", 7);
    DefineList("SKILL_SLOT_UNLOCK_LEVEL_LIST", "1,3");
    Start();

    // The needs match 10 * 2.5^(level - 1) cut to the leading digit: 10, 25 to 20, 62.5 to 60.
    // Storage grows by 1.5 a level and drops the fraction: 10, 11, 13. Slots grow by 2 until the
    // maximum: 4, 6, then 7 instead of 8.
    const struct { int need, pieces, slots; } levels[] = {{10, 10, 4}, {20, 11, 6}, {60, 13, 7}};
    for (const auto& [need, pieces, slots] : levels) {
        // Far more is added than fits, so experience and pieces both stop at the current level's
        // limit and no surplus carries over. That is why each round can rise by one level only.
        AddExp(User(), 1000);
        AddNormalPiece(User(), 1000);
        EXPECT_EQ(User().exp_inf, need);
        EXPECT_EQ(User().piece, pieces);
        EXPECT_EQ(GetMaxMergeSlotCount(User()), slots);
        // Level 3 is the maximum, so the full bar of 60 no longer raises the level and the call
        // returns false.
        EXPECT_EQ(UpdateLevelUp(User()), need != 60);
    }
    EXPECT_EQ(User().level, 3);
    // The list opens slot 0 at level 1 and slot 1 at level 3. Slot 2 has no entry and stays
    // locked.
    UpdateSkillSlotUnlock(User());
    EXPECT_FALSE(User().skillSlotDataList[1]->isLock);
    EXPECT_TRUE(User().skillSlotDataList[2]->isLock);
}

TEST_F(CurrencyTest, EquippingSwapsSkillsAndNeverReturnsTheKeylessOne) {
    Start();
    Restart();
    const auto frost = AddIfMissing(User().skillDataList, "frost");
    const auto meteor = AddIfMissing(User().skillDataList, "meteor");
    SkillSlotData& slot = *User().skillSlotDataList[0];

    // An equipped skill leaves the list. The slot was empty, so nothing comes back in exchange and
    // only meteor remains. The next call swaps, which returns frost.
    EquipSkill(User(), slot, frost);
    EXPECT_THAT(User().skillDataList, testing::ElementsAre(meteor));
    EquipSkill(User(), slot, meteor);
    EXPECT_THAT(User().skillDataList, testing::ElementsAre(frost));
    UnEquipSkill(User(), slot);
    EXPECT_THAT(User().skillDataList, testing::ElementsAre(frost, meteor));
}

TEST_F(CurrencyTest, RaidTicketsRechargeFromTheFirstOneSpentAndVideosCountUpToTheDailyLimit) {
    Define("RAID_TICKET_START_COUNT", 2);
    Define("RAID_TICKET_MAX", 2);
    Define("RVREWARD_MAXCOUNT", 1);
    Define("RVREWARD_WATCHCOUNT", 1);
    Start();
    SubRaidTicket(User(), 1);
    Pass(kHour);
    SubRaidTicket(User(), 1);
    // Recharging counts from the moment the count first fell below the maximum. The second ticket,
    // spent an hour later, must not move that time, or the hour already waited would be lost.
    EXPECT_EQ(User().raidTicketUserTime, UtilTime::Now().AddHours(-1));

    AddRVWatch(User());
    EXPECT_TRUE(IsAdsReward(User()));
    User().rvRewardCount = 1;
    AddRVWatch(User());
    // With the daily limit of 1 reward reached, another video no longer counts towards a reward,
    // but the lifetime total still goes up to 2.
    EXPECT_FALSE(IsAdsReward(User()));
    EXPECT_EQ(std::pair(User().rvWatchCount, User().accrueRVWatchCount), std::pair(1, 2));
}

using RewardTest = DataTest;
using enum eRewardType;

TEST_F(RewardTest, EachCountedKindRaisesItsOwnCounterAndNothingElse) {
    // Pairs each kind with the member it must raise. GoldTicket_48H is counted in goldTicket_24H.
    const std::pair<eRewardType, int UserData::*> cases[] = {{NormalEquipment, &UserData::equipBoxNormal},
                                                             {HighEquipment, &UserData::equipBoxHigh},
                                                             {SkillBook, &UserData::skillBook},
                                                             {WeaponCoin, &UserData::weaponCoin},
                                                             {HelmetCoin, &UserData::helmetCoin},
                                                             {GoldTicket_02H, &UserData::goldTicket_02H},
                                                             {GoldTicket_12H, &UserData::goldTicket_12H},
                                                             {GoldTicket_48H, &UserData::goldTicket_24H},
                                                             {RaidTicket, &UserData::raidTicket},
                                                             {RaidPoisionJewel, &UserData::raidPoisionJewel},
                                                             {RaidColdJewel, &UserData::raidColdJewel},
                                                             {RaidFireJewel, &UserData::raidFireJewel},
                                                             {RaidJewel, &UserData::raidJewel},
                                                             {PvPTicket, &UserData::pvpTicket},
                                                             {Rune, &UserData::rune},
                                                             {SkipFactoryUpgrade, &UserData::skipFactoryUpgrade},
                                                             {BonusRaidTicketMax, &UserData::raidTicketMaxCount},
                                                             {BonusPvPTicketMax, &UserData::pvpTicketMaxCount}};
    Start();
    const std::string before = Game().SaveToCloudJson();
    for (const auto& [type, counter] : cases) {
        Game().AddReward({type, 3});
        // Putting the counter back to 0 removes the one expected change. Any other saved field
        // touched by a reward then shows up as a difference in the JSON compared at the end.
        EXPECT_EQ(std::exchange(User().*counter, 0), 3) << static_cast<int>(type);
    }
    // These kinds need a matching table row. With none, the reward must leave the save as it was.
    for (const auto type : {HighEquipment10, RandomRelic, BonusBossChallengeTicketMax, BonusBossChallengeRelic,
                            MaxPackage, Gear, MysteryGear, MergeStone, Relic3, SkinItem}) {
        Game().AddReward({type, 3, "no such row"});
    }
    // A negative amount is ignored, not subtracted.
    Game().AddReward({Medal, -3});
    EXPECT_EQ(Game().SaveToCloudJson(), before);
}

TEST_F(RewardTest, TokensAreSpentAndPurchasesAreKept) {
    Start();
    for (const auto type : {HighEquipment, SkillBook, GoldTicket_48H}) {
        Game().AddReward({type, 1});
        EXPECT_TRUE(Game().HasReward(type));
        Game().ConsumeReward(type);
        EXPECT_EQ(Game().GetReward(type), 0);
    }
    for (const auto type : {SkipAdsFairy, SkipAdsAll, BonusRaidTicketMax, HeroPass, UnlimitGear, TimeVacation}) {
        // A purchase reads -1 until it is owned and 1 afterwards. Adding 4 doesn't stack it and
        // consuming doesn't take it away.
        EXPECT_EQ(Game().GetReward(type), -1);
        Game().AddReward({type, 4});
        Game().ConsumeReward(type);
        EXPECT_EQ(Game().GetReward(type), 1);
    }
    EXPECT_TRUE(Game().HasReward(VacationMedal));
}

TEST_F(RewardTest, ReachTheRecordsTheyName) {
    Rows("Gear", "Key|gearRate|gearDrawChance\nshop|2|0\nmystery|3|10");
    Rows("SkinItem", "Key|skinType|gainType\n12|1|2");
    Rows("Item", "Key|itemType|classType\naxe|2|5");
    Rows("Relic", "Key|num|relicType\nhorn|1|26");
    Start();
    Game().AddReward({Gear, 2, "shop"});
    // No key is given, so the gear is drawn by chance. Only the row with gearDrawChance 10 can
    // come up, as the other has 0, which keeps the result fixed.
    Game().AddReward({MysteryGear, 4});
    // For a skin the amount is the row's key, 12, and not a quantity.
    Game().AddReward({SkinCostume, 12});
    Game().AddReward({RandomEquip_Grade3, 1, "axe"});
    Game().AddReward({Relic2, 1});

    EXPECT_EQ(User().gearDataList.at(0)->count, 2);
    EXPECT_EQ(User().gearDataList.at(1)->count, 4);
    EXPECT_TRUE(User().skinCostumeDataList.at(0)->isGain);
    EXPECT_EQ(User().itemDataList.at(0)->gradeLevel, 3);
    EXPECT_FALSE(User().itemDataList.at(0)->isLock);
    EXPECT_EQ(User().relicDataList.at(0)->level, 1);
}

TEST_F(RewardTest, AStartedPileOfStonesStaysInFront) {
    Rows("Merge", "Key|step\na|1\nb|2\nc|3");
    Start();
    Game().AddReward({MergeStone, 2, "c"});
    Game().ConsumeReward(MergeStone);
    Game().AddReward({MergeStone, 1, "b"});
    Game().AddReward({MergeStone, 1, "a"});
    // The opened pile of c stays first although its step is the highest, and the rest follow by
    // rising step: 1, then 2. GetReward gives the step of the front pile, or 0 when none is left,
    // and consuming from nothing is harmless.
    for (const int step : {3, 1, 2, 0}) {
        EXPECT_EQ(Game().GetReward(MergeStone), step);
        Game().ConsumeReward(MergeStone);
    }
}

}  // namespace
