/*
 * Checks what happens to a save when the game starts: an old one is brought up to the current
 * version, a new one is made current at once, and one played without lessons gets them back. The
 * version test starts a new game, overwrites its fields with old values, calls OnVersionCheck
 * itself, and compares each field with the versions whose step should touch it. The other tests go
 * through Start, Restart or Relaunch. The constants and tables in the constructors have to be in
 * place before Start.
 */
#include "data/DataTest.h"
#include "data/GlobalData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/pass/PassData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/reward/PackageInfoData.h"
#include "data/state/shop/ShopData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/skin/SkinData.h"
#include "data/state/tutorial/TutorialData.h"
#include "data/state/user/UserExtensions.h"

namespace {

class MigrationTest : public DataTest, public testing::WithParamInterface<int> {
protected:
    // The amounts differ from each other, so that a field filled from the wrong constant shows up:
    // a raid ticket count of 2, for example, can only be the start count and not the maximum of 4.
    MigrationTest() {
        Define("START_GOLD", 70);
        Define("OFFLINE_MAX_SECOND", 3600);
        Define("RAID_TICKET_START_COUNT", 2);
        Define("RAID_TICKET_MAX", 4);
        Define("BOSSCHALLENGE_BOSSTICKET_MAX", 3);
        Define("PVP_TICKET_DEFAULT", 6);
        Rows("Shop", "Key|shopItemType\nbox|2");
        Rows("SkinItem", "Key|skinType|gainType\n7|1|2");
        Rows("Machine", "Key|itemKey\npress|sword");
        Rows("Quest_Achievement", "Key|timingType|countType|count\nraids|20|2|100");
    }
};

TEST_P(MigrationTest, AppliesExactlyTheStepsOfItsVersion) {
    const int version = GetParam();
    Start();
    UserData& user = User();
    user.versionCode = version;
    user.gold = 123'456;
    user.bestFactoryLinePower = 999;
    user.pvpScore = 40;
    user.raidTicket = 9;
    // The 90 seconds above the limit are what one step moves elsewhere. Only 60 of them arrive as
    // adventure time, because whole minutes are taken.
    user.maxOfflineSecond = 3600 + 90;
    user.bossChallengeTicket.ticket = 0;
    user.raidDataList[0]->level = 5;
    // One tick is a mark that no step would set, so a time put back to 0 can be told from one left
    // alone.
    user.shopItemBoxList[0]->dataTime.Ticks = 1;
    // The tickets are to be paid out by a step, while the 500 jewels are there to show that it
    // pays nothing else.
    user.packageBonus = {std::make_shared<PackageInfoData>(eShopItemRewardType::TimeTicket_48H, 2),
                         std::make_shared<PackageInfoData>(eShopItemRewardType::Jewel, 500)};
    const auto pass = AddIfMissing(user.passDataList, "pass");
    pass->passRewardType = static_cast<int>(eRewardType::RandomEquip_Grade4);
    pass->passRewardGet = true;
    const auto line = AddIfMissing(user.factoryLineDataList, "line");
    const auto machine = AddIfMissing(line->machineList, "press");
    // This skin is stored with a line, where old saves kept it, and has to end up in the player's
    // own costume list.
    AddIfMissing(line->skinItemDataList, "7")->isGain = true;
    // Set only after Start, so a new offset in the save can come only from the version check.
    device.utcOffsetMinutes = -300;

    Game().OnVersionCheck();

    // A save from a later version keeps its number and is not marked down to the current one.
    EXPECT_EQ(user.versionCode, std::max(version, GameData::VersionCode));
    // The oldest version is left out, and so is the current one, but a later version than the
    // current one counts as changed.
    EXPECT_EQ(user.isTerms, version > 1 && version != GameData::VersionCode);
    EXPECT_EQ(machine->itemKey, version <= 1 ? "sword" : "");
    EXPECT_EQ(user.goldTicket_24H, version <= 2 ? 2 : 0);
    EXPECT_EQ(user.jewel, 0);
    EXPECT_EQ(user.maxOfflineSecond, version <= 2 ? 3600 : 3690);
    EXPECT_EQ(user.offlineSecondAdventure, version <= 2 ? 60 : 0);
    // The old count of 9 is replaced by the start count, although it lies above the maximum.
    EXPECT_EQ(user.raidTicket, version <= 3 ? 2 : 9);
    EXPECT_EQ(user.skinCostumeDataList.at(0)->isGain, version <= 4);
    EXPECT_EQ(user.questData.achievementData.taskDataList.at(0)->currentValue, version <= 6 ? 5 : 0);
    // Later saves ignore the old gold field and keep the 70 that the new game began with.
    EXPECT_EQ(user.gold_inf, version <= 7 ? 123'456 : 70);
    EXPECT_EQ(user.bestFactoryLinePower_inf, version <= 7 ? 999 : 0);
    EXPECT_EQ(user.pvpScore, version <= 8 ? 0 : 40);
    EXPECT_EQ(pass->passRewardGet, version > 9);
    EXPECT_EQ(user.bossChallengeTicket.ticket, version <= 10 ? 3 : 0);
    // The one step with a lower bound as well: version 1 is older than the others and still keeps
    // its time.
    EXPECT_EQ(user.shopItemBoxList.at(0)->dataTime.Ticks, version >= 2 && version <= 11 ? 0 : 1);
    EXPECT_EQ(user.localTimeOffset.TotalHours(), version <= 12 ? -5 : 0);
}

// The end of Range is not included, so the last value is one above the current version and stands
// for a save made by a newer game.
INSTANTIATE_TEST_SUITE_P(Version, MigrationTest, testing::Range(1, GameData::VersionCode + 2),
                         testing::PrintToStringParamName());

// Tests written with TEST_F run without a parameter, so this one and those below must not call
// GetParam.
TEST_F(MigrationTest, ANewGameEndsUpCurrentAndIsMadeOnlyOnce) {
    // The language has to be set before Start, as the new game takes it over when it is made.
    device.language = "ko";
    Start();
    EXPECT_EQ(User().versionCode, GameData::VersionCode);
    EXPECT_EQ(User().level, 1);
    EXPECT_EQ(User().gold_inf, 70);
    EXPECT_EQ(User().pvpTicket, 6);
    EXPECT_EQ(User().bossChallengeTicket.ticket, 3);
    EXPECT_EQ(User().systemLanguage, SystemLanguage::Korean);
    EXPECT_TRUE(User().optionData.isBGM);
    EXPECT_TRUE(User().isShowMergeBonus);
    EXPECT_FALSE(User().isTerms);

    // An amount other than the starting 70 shows that the restart does not hand out the start gold
    // again, and the slot count shows that the slots are not added twice.
    User().gold_inf = 5;
    Restart();
    EXPECT_EQ(User().gold_inf, 5);
    EXPECT_EQ(User().skillSlotDataList.size(), 3u);
}

TEST_F(MigrationTest, TheInstallDayIsTheLocalDay) {
    // At 09:00 UTC it is still yesterday far to the west.
    device.utcOffsetMinutes = -10 * 60;
    Start();
    EXPECT_EQ(GameData_User_Extensions::GetRemainDay(User()), 0);
    // Ten hours behind, the game was begun at 23:00 local time, so a single hour already brings
    // the next day.
    Pass(kHour);
    EXPECT_EQ(GameData_User_Extensions::GetRemainDay(User()), 1);
}

}  // namespace

// A save played with the lessons switched off meets them, once they are back, with what it already uses counted as
// taught, as an older save does; a save that has always had them is left to meet each one at its trigger.
class LessonsReturnTest : public MigrationTest {
protected:
    // The lessons taught once a game with a bought line, first played with or without them, has them again.
    std::vector<std::string> TaughtOnReturn(bool isPlayedUntaught) {
        Rows("Tutorial", "Key|tutorialState|pageNum\nClicker_1|17|1\nClicker_2|17|2\nMerge_1|6|1");
        Rows("FactoryLine", "Key|index\nline|1");
        // The switch is set before Start, so that the game is begun in the state it is going to be
        // played in.
        GlobalData::Data().IsShowTutorial = !isPlayedUntaught;
        Start();
        FindByKey(User().factoryLineDataList, "line")->isBuy = true;
        // The first relaunch keeps the switch as it was and must not mark anything as taught. Only
        // the second one, with lessons on, may do so, and it also clears the flag.
        RelaunchTeaching(!isPlayedUntaught);
        EXPECT_TRUE(Taught().empty());
        RelaunchTeaching(true);
        EXPECT_FALSE(User().isPlayedUntaught);
        return Taught();
    }

private:
    void RelaunchTeaching(bool isTeaching) {
        // The save has to be written before the relaunch, which starts again from disk, and the
        // switch has to be set before Start reads the save.
        Game().SaveData();
        Relaunch();
        GlobalData::Data().IsShowTutorial = isTeaching;
        Start();
    }
    static std::vector<std::string> Taught() {
        std::vector<std::string> keys;
        for (const auto& tutorial : User().tutorialDataList) {
            if (tutorial->isComplete) keys.push_back(tutorial->Key);
        }
        return keys;
    }
};

TEST_F(LessonsReturnTest, ASavePlayedWithoutThemCountsWhatItOutgrewAsTaught) {
    // The bought line settles the first page only. The second page and the merge lesson are still
    // to be met.
    EXPECT_EQ(TaughtOnReturn(true), std::vector<std::string>{"Clicker_1"});
}

TEST_F(LessonsReturnTest, ASaveThatAlwaysHadThemMeetsEachAtItsTrigger) {
    EXPECT_TRUE(TaughtOnReturn(false).empty());
}
