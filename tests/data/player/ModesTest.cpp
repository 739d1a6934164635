/*
 * Covers the modes beside the main stages: raids, the boss challenge, the colosseum and the
 * tutorials. Each test sets the constants and table rows its mode reads, starts the game and moves
 * time or damage forward. Several restart it to see which records are kept, which are filled in
 * and which follow changed constants. The boss challenge tests share a fixture with one challenge
 * and one chest, whose numbers are chosen so that random draws have a single outcome.
 */
#include "data/DataTest.h"
#include "data/GlobalData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/pvp/PvPData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/relic/RelicData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"

namespace {

using RaidTest = DataTest;

TEST_F(RaidTest, RecordsAreCompletedAtStartAndMapToWorldStages) {
    Define("RAID_HP_MONSTERSTAGE_FIRE", 300);
    Define("RAID_HP_MONSTERSTAGE_INCREASE", 20);
    Start();
    // Leaves a save with one raid record, as if the others had never been written. Restart must
    // add the missing ones without touching the level of the one that is there.
    User().raidDataList.resize(1);
    User().raidDataList[0]->level = 4;
    Define("RAID_UNLOCKSTAGE_FIRE", 250);
    Restart();

    User().raidIndex = 2;
    Game().CurrentRaidLevel = 3;
    EXPECT_EQ(Game().CurrentRaidData(), Game().GetRaidStageData(eRaidType::MagmaLord));
    // The unlock stage follows the constant defined after the first start, so it isn't frozen in
    // the save.
    EXPECT_EQ(Game().CurrentRaidData()->unlockStage, 250);
    // Level 3 is two steps above the first: 300 + 2 * 20 = 340.
    EXPECT_EQ(Game().GetRaidToWorldStage(), 340);
    // Index 3, one past MagmaLord, leads to the first record, the one given level 4 before the
    // restart.
    User().raidIndex = 3;
    EXPECT_EQ(Game().CurrentRaidData()->level, 4);
}

TEST_F(RaidTest, AWinAfterTwoLossesOffersThePackageWhileOneIsOnSale) {
    Rows("Shop", "Key|index|purchaseCount\npack|1002|1");
    Start();
    const auto package = AddIfMissing(User().shopRaidPackageDataList, "pack");
    const auto isOfferedAfter = [](std::string_view results) {
        RaidStageData raid;
        for (const char result : results) GameData_Raid_Extensions::AddResult(raid, result == 'W');
        return GameData_Raid_Extensions::IsShowPackage(raid);
    };
    // The win at the fourth place follows two losses, and the loss after it doesn't withdraw the
    // offer. In the next string no win comes after two losses in a row, and losses at the end
    // aren't enough.
    EXPECT_TRUE(isOfferedAfter("WLLWL"));
    EXPECT_FALSE(isOfferedAfter("LWLWLL"));
    package->userPurchaseCount = 1;
    // These results would earn the offer, but the only package has been bought as often as its row
    // allows.
    EXPECT_FALSE(isOfferedAfter("LLW"));
}

class BossChallengeTest : public DataTest {
protected:
    BossChallengeTest() {
        Define("BOSSCHALLENGE_BOSSTICKET_MAX", 3);
        Define("BOSSCHALLENGE_BOSSTICKET_CHARGEINTERVAL", 30 * kMinute);
        Define("MONSTER_STANDARD_HP_DEFAULT", 10);
        DefineList("MONSTER_STANDARD_HP_RATE_LIST", "2");
        Rows("Monster", "Key|hpRate\ngiant|1");
        Rows("Relic", "Key|relicType\nhorn|25");
        // The first reward has weight 0 and is never drawn. The second runs from 4 to 5 with the
        // upper end left out, so a normal chest holds 4 of kind 23.
        Rows("Chest", "Key|gradeType|rewardList|amountMinList|amountMaxList|amountPerList\nplain|1|1,23|9,4|9,5|0,1");
        Rows("BossChallenge",
             "Key|monsterStageValue|monsterStageIncrease|maxRewardCount|monsterKey|relicKey|normalReward\n"
             "first|1|1|4|giant|horn|plain");
        Start();
    }

    static BossChallengeTicket& Tickets() { return User().bossChallengeTicket; }
};

TEST_F(BossChallengeTest, TicketsRechargeHoweverOftenTheyAreRead) {
    ASSERT_EQ(Tickets().GetTicket(), 0);
    Pass(75 * kMinute);
    // 75 minutes hold two full intervals of 30, and the 15 left over count towards the third
    // ticket.
    EXPECT_EQ(Tickets().GetTicket(), 2);
    EXPECT_EQ(Tickets().GetRemainTime().TotalMinutes(), 15);
    // Half-second steps add up to exactly the 15 minutes still missing. A read that restarted the
    // interval or dropped the fraction of a second would leave the third ticket short.
    for (int i = 0; i < 15 * kMinute * 2; ++i) {
        Pass(0.5);
        Tickets().GetTicket();
    }
    EXPECT_EQ(Tickets().ticket, 3);

    // Time spent at the cap is not banked.
    Pass(kDay);
    Tickets().SubTicket(1);
    EXPECT_EQ(Tickets().GetTicket(), 2);

    Game().AddReward({eRewardType::BossChallengeTicket, 5});
    // A reward may go past the cap of 3: 2 + 5 - 1 = 6. No recharge runs above the cap, so the
    // start time is zero.
    Tickets().SubTicket(1);
    EXPECT_EQ(Tickets().GetTicket(), 6);
    EXPECT_EQ(Tickets().useTime.Ticks, 0);
}

TEST_F(BossChallengeTest, OneHitOpensAsManyChestsAsItPaysFor) {
    Game().CurrentBossChallengeData = Game().GetBossChallengeData("first");
    Game().OnEnter_BossChallenge();
    Game().AddDamageBossChallenge(9);
    // The chests cost 10, 20 and 40. The 9 dealt before completes the first with 1 more, and the
    // last 5 stay as progress towards the fourth.
    Game().AddDamageBossChallenge(1 + 20 + 40 + 5);
    const auto& chests = Game().BossChallengeBoxList;
    ASSERT_EQ(chests.size(), 3u);
    EXPECT_EQ(Game().BossChallengeDamage, 5);
    // The relic for the first clear takes the first chest, and the others are filled from the
    // chest row.
    EXPECT_EQ(chests[0]->reward, RewardData(eRewardType::Relic1, 1));
    EXPECT_EQ(chests[1]->reward, RewardData(eRewardType::Rune, 4));

    // However large the hit, the count stops at the row's maxRewardCount of 4.
    Game().AddDamageBossChallenge(1'000'000);
    EXPECT_EQ(Game().GetBossChallengeNormalBoxCount(), 4);
    EXPECT_TRUE(Game().IsBossChallengeRewardBoxFull());
}

TEST_F(BossChallengeTest, TheFirstClearRelicIsSpentOnlyWhenTheChestsAreGranted) {
    const auto challenge = Game().GetBossChallengeData("first");
    Game().CurrentBossChallengeData = challenge;
    const auto drawTwoChests = [] {
        Game().OnEnter_BossChallenge();
        Game().AddDamageBossChallenge(10 + 20);
        // Returns a copy of the list, so it doesn't depend on later changes to the game's own one.
        return Game().BossChallengeBoxList;
    };

    // A run given up keeps the relic for the next one, which holds it once.
    drawTwoChests();
    EXPECT_FALSE(challenge->isFirstReward);
    const auto chests = drawTwoChests();
    ASSERT_EQ(chests.size(), 2u);
    EXPECT_EQ(chests[0]->reward, RewardData(eRewardType::Relic1, 1));
    EXPECT_NE(chests[1]->reward.rewardType, eRewardType::Relic1);

    Game().GrantBossChallengeBoxList();
    EXPECT_TRUE(challenge->isFirstReward);
    EXPECT_TRUE(GameData_Relic_Extensions::IsValid(*Game().GetRelic(eRewardType::Relic1)));
}

TEST_F(BossChallengeTest, SoldOutPackagesRaiseTheCapAndDoubleTheChests) {
    Rows("Shop", "Key|purchaseCount\npack|1");
    // The fixture has already started the game, so the new Shop rows have to be loaded here before
    // packages can refer to them.
    LoadTables();
    const auto tickets = AddIfMissing(User().shopBossChallengeTicketPackageList, "pack");
    const auto boxes = AddIfMissing(User().shopBossChallengeRelicBoxPackageList, "pack");
    EXPECT_EQ(Tickets().GetTicketMax(), 3);
    // One purchase is all the row allows, so both packages are sold out. The cap rises from 3 to 5
    // and the chest's 4 becomes 8.
    tickets->userPurchaseCount = boxes->userPurchaseCount = 1;
    EXPECT_EQ(Tickets().GetTicketMax(), 5);
    EXPECT_EQ(ChestData("plain").reward.rewardAmount, 8);
}

using ColosseumTest = DataTest;

TEST_F(ColosseumTest, ASeasonEndsWithPartOfTheTrophiesAndThePlainTicketCap) {
    using namespace GameData_User_Extensions;
    Define("HERO_PASS_EXP", 100);
    Define("HERO_PASS_LV_MAX", 5);
    Define("PVP_SEASON_RESETRATE", 0.5f);
    Define("PVP_TICKET_MAX", 4);
    Rows("PvPRating", "Key|index|Rating\na|2|500\nb|3|1000");
    Start();
    EXPECT_EQ(PvPGradeDataExtensions::GetPvPRatingGrade(User()), 1);
    User().pvpScore = User().pvpMaxScore = User().pvpTotalScore = 1001;
    User().pvpTicketMaxCount = 2;
    // 1001 / 100 would be level 10, but the pass stops at 5. The remainder of 1 is still shown as
    // experience.
    EXPECT_EQ(std::pair(GetPassLevel(User()), GetPassExp(User())), std::pair(5, 1));

    ResetPassSeason(User());
    // Half of 1001 is kept, rounded down to 500, and the best score stays. Tickets return to the
    // plain 4, without the 2 bought on top.
    EXPECT_EQ(std::tie(User().pvpScore, User().pvpMaxScore, User().pvpTicket), std::tuple(500, 1001, 4));
    EXPECT_EQ(GetPassLevel(User()), 0);
    EXPECT_EQ(PvPGradeDataExtensions::GetPvPRatingGrade(User()), 2);
}

TEST_F(ColosseumTest, AStreakShiftsTheOpponentsGrade) {
    Rows("PvPGrade",
         "Key|index|Grade|DefaultRate|ChanegeRate\n"
         "a|1|3|0|2\nb|2|2|0|2\nc|3|1|40|0\nd|4|-1|40|0\ne|5|-2|0|4\nf|6|-3|0|4");
    Start();
    const auto offsetsAfter = [](int wins, int losses) {
        User().pvpWins = wins;
        User().pvpLoses = losses;
        std::set<int> offsets;
        // One draw is random, so 200 of them collect the offsets that can come up.
        for (int i = 0; i < 200; ++i) offsets.insert(PvPGradeDataExtensions::GetPvPGrade(User()));
        return offsets;
    };
    EXPECT_THAT(offsetsAfter(0, 0), testing::ElementsAre(0));
    EXPECT_THAT(offsetsAfter(1, 0), testing::ElementsAre(-1, 1, 2, 3));
    // 15 wins raise offsets 3 and 2 to 15 * 2 = 30 each. With the 40 of offset 1 that makes 100,
    // and -1 no longer appears. After 15 losses, -2 and -3 have 60 each and leave no room for
    // others.
    EXPECT_THAT(offsetsAfter(15, 0), testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(offsetsAfter(0, 15), testing::ElementsAre(-3, -2));
}

using TutorialRecordTest = DataTest;

TEST_F(TutorialRecordTest, EachTutorialHasOneRecordThatRemembersItsEnd) {
    Rows("Tutorial", "Key|tutorialState\na|2\nb|2\nc|6");
    Start();
    // Rows a and b share a state, so three rows give two records.
    ASSERT_EQ(User().tutorialDataList.size(), 2u);
    Game().SetTutorialData(eTutorialState::FactoryUpgrade);
    EXPECT_TRUE(Game().IsTutorial(eTutorialState::FactoryUpgrade));
    EXPECT_EQ(Game().CurrenTableTutorialDataList.size(), 2u);
    Game().SetTutorialComplete(eTutorialState::FactoryUpgrade);

    Restart();
    GlobalData::Data().IsShowTutorial = true;
    EXPECT_TRUE(Game().IsTutorialComplete(eTutorialState::FactoryUpgrade));
    EXPECT_FALSE(Game().IsTutorialComplete(eTutorialState::Merge));
    // With tutorials switched off, even one that was never finished counts as complete.
    GlobalData::Data().IsShowTutorial = false;
    EXPECT_TRUE(Game().IsTutorialComplete(eTutorialState::Merge));
}

}  // namespace
