/*
 * Checks the way from table text to typed rows, lookups by field and computed growth curves. Most
 * tests first hand over their text with Rows, Define and DefineList, and then call LoadTables
 * before they ask DataManager or InfiniteDataManager for anything. The test of malformed rows
 * writes real files instead and runs Initialize on them, because it checks the reported position.
 */
#include <fstream>
#include <set>

#include "data/DataTest.h"
#include "data/tables/InfiniteDataManager.h"
#include "engine/base/Diagnostics.h"

namespace {

using TablesTest = DataTest;

TEST_F(TablesTest, ReadsEveryKindOfCellWhateverTheColumnOrder) {
    // Mixes a comment line, CRLF endings and a blank line, none of which may become a row. The row
    // "short" stops after its key, so its step falls back to 0.
    Rows("Merge", "# stones\r\nKey|upgradePower|step\r\n\r\nbig|5000000000|2\r\nshort");
    Rows("Character", "Key|atk|hp\nhero|1,234,567|1234567");
    Rows("Elemental", "Key|damageColor\nfire|#ff000000");
    Rows("Affect", "Key|bulletKeyList|isAffectSingle|desc\nshot|a,b|true|one\\ntwo");
    DefineList("RATES", "1.5,-2");
    LoadTables();

    // The number 2 is matched against step, not against the row's position, and the value needs
    // more than 32 bits.
    EXPECT_EQ(DataManager::GetTableMergeData(2)->upgradePower, 5'000'000'000);
    EXPECT_EQ(DataManager::GetTableMergeData("short")->step, 0);
    EXPECT_EQ(DataManager::GetTableCharacterData("hero")->atk, Infinite(1234567));
    EXPECT_EQ(DataManager::GetTableCharacterData("hero")->hp, Infinite(1234567));
    EXPECT_EQ(DataManager::GetTableElementalData("fire")->damageColor, Color(1, 0, 0, 0));
    const auto& shot = *DataManager::GetTableAffectData("shot");
    EXPECT_THAT(shot.bulletKeyList, testing::ElementsAre("a", "b"));
    EXPECT_TRUE(shot.isAffectSingle);
    EXPECT_EQ(shot.desc, "one\ntwo");
    EXPECT_THAT(DataManager::GetDefineValueList("RATES"), testing::ElementsAre(1.5f, -2));

    // An absent define does not stop the game: it reads as 0 and leaves a recorded problem.
    EXPECT_EQ(DataManager::GetDefineValue("ABSENT"), 0);
    EXPECT_THAT(Diagnostics::Problems(), testing::Contains("missing define: ABSENT"));
}

TEST_F(TablesTest, AMalformedRowStopsTheStartWithFileLineAndColumn) {
    const struct {
        const char *file, *text, *error;
    } cases[] = {
        {"Merge.tsv", "Key\tstep\n# note\na\t1\nb\t1.5", "Merge.tsv:4:2: expected a 32-bit integer, found \"1.5\""},
        {"Merge.tsv", "Key\tstep\na\t3000000000", "Merge.tsv:2:2: expected a 32-bit integer"},
        {"Merge.tsv", "Key\tstep\na\t1\t2", "Merge.tsv:2:3: the row has more cells"},
        {"Merge.tsv", "Key\tstep\n\t1", "Merge.tsv:2:1: the row has no key"},
        {"Merge.tsv", "Key\na\na", "Merge.tsv:3:1: the key \"a\" is used twice"},
        {"Merge.tsv", "Key\tstpe\na\t1", "Merge.tsv:1:2: unknown or repeated column \"stpe\""},
        {"Merge.tsv", "step\tKey\n1\ta", "Merge.tsv:1:1: expected the column \"Key\""},
        {"Define/more/x.tsv", "Key\tvalueList\na\t1,nan", "x.tsv:2:2: expected a number"},
        {"LogEvent.tsv", "Key\tisDefaultParam\na\tyes", "LogEvent.tsv:2:2: expected true or false"},
        {"Elemental.tsv", "Key\tdamageColor\na\tred", "Elemental.tsv:2:2: expected a colour"},
        {"Character.tsv", "Key\tatk\na\tmany", "Character.tsv:2:2: expected a big number"},
        {"FactoryLine.tsv", "Key\taddPriceInfinite\na\t1e9", "FactoryLine.tsv:2:2: expected a big number"},
    };
    device.assetFolder = device.dataFolder;
    for (const auto& [file, text, error] : cases) {
        const auto path = device.assetFolder / "table_data" / file;
        create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Initialize reads it.
        std::ofstream(path) << text;
        EXPECT_THAT([] { DataManager::Instance()->Initialize(); },
                    testing::ThrowsMessage<TableError>(testing::HasSubstr(error)));
        // A broken file left behind could stop the next case with the wrong error.
        remove(path);
    }
}

// The plain lookup gives the first row above a level and the Prev lookup the last row at or below
// it, so level 10 gives b and a. Past the authored rows, 1000 more follow in steps of 25 levels
// and one grade: 30 + 1000 * 25 = 25030 and 2 + 1000 = 1002. Beyond those, both lookups stay on
// the last row.
TEST_F(TablesTest, LineLevelsGoOnPastTheAuthoredRows) {
    Rows("FactoryLine_Level", "Key|gradeLevel|lineLevel|resourceFactoryLineKey\na|1|10|wood\nb|2|30|brass");
    LoadTables();

    EXPECT_EQ(DataManager::GetTablePrevFactoryLineLevelData(9), nullptr);
    EXPECT_EQ(DataManager::GetTablePrevFactoryLineLevelData(10)->Key, "a");
    EXPECT_EQ(DataManager::GetTableFactoryLineLevelData(10)->Key, "b");
    EXPECT_EQ(DataManager::GetTableFactoryLineLevelData(30)->lineLevel, 55);
    const auto* last = DataManager::GetTableFactoryLineLevelData(1'000'000);
    EXPECT_EQ(last, DataManager::GetTablePrevFactoryLineLevelData(1'000'000));
    EXPECT_EQ(std::tie(last->gradeLevel, last->lineLevel, last->resourceFactoryLineKey),
              std::tuple(1002, 25030, "brass"));
}

TEST_F(TablesTest, LooksRowsUpByField) {
    Rows("Monster", "Key|worldIndex|monsterType\nrat|1|1\nboss|1|2\nking|1|4\nfar|2|1\ngoblin|2|8");
    Rows("Gear", "Key|categori|gearRate\nendless|0|2\nsmall|1|2");
    Rows("BadWords", "Key|word\n1|Rude\n2|дурак");
    LoadTables();

    std::set<std::string> drawn;
    // The type is a bit mask, so 1 | 2 admits rat and boss but not king, whose type is 4. The pick
    // varies between calls, hence the repeated draws into a set.
    for (int i = 0; i < 50; ++i) drawn.insert(DataManager::GetTableMonsterData(1, 1 | 2)->Key);
    EXPECT_THAT(drawn, testing::ElementsAre("boss", "rat"));
    // The goblin is found from world 1 although its row says world 2.
    EXPECT_EQ(DataManager::GetTableMonsterData(1, 8)->Key, "goblin");
    EXPECT_EQ(DataManager::GetTableMonsterData(2, 2), nullptr);
    EXPECT_THAT(DataManager::GetTableGearData(2), testing::ElementsAre(DataManager::GetTableGearData("small")));

    // True means that the text is acceptable. A listed word is found inside a longer one and in
    // any case, Cyrillic included.
    EXPECT_TRUE(DataManager::CheckBadWordData("Rudolf"));
    EXPECT_FALSE(DataManager::CheckBadWordData("soRUDEnow"));
    EXPECT_FALSE(DataManager::CheckBadWordData("ДУРАК"));
}

TEST_F(TablesTest, CurvesGrowByBracketAndEndInZero) {
    Define("MONSTER_STANDARD_HP_DEFAULT", 8);
    DefineList("MONSTER_STANDARD_HP_STAGE_LIST", "3,5");
    DefineList("MONSTER_STANDARD_HP_RATE_LIST", "1.5,2");
    Define("MONSTER_STANDARD_GOLD_DEFAULT", 5);
    Define("MONSTER_STANDARD_GOLD_POW", 2);
    Rows("FactoryLine", "Key|index|levelUpPriceInfinite|levelUpPricePow\nbow|2|1000|3\nsword|1|10|2");
    LoadTables();
    using Curves = InfiniteDataManager;

    const int hitPoints[] = {0, 8, 12, 24, 48, 96};
    // Stage 2 grows by 1.5 to 12. Stage 3 has reached the first bound and already doubles to 24,
    // and the last rate still holds at stage 5: 48 * 2 = 96.
    for (int stage = 0; stage < 6; ++stage) EXPECT_EQ(Curves::GetMonsterStageHP(stage), hitPoints[stage]) << stage;
    EXPECT_EQ(Curves::GetMonsterGold(3), 20);
    EXPECT_EQ(Curves::GetMonsterGold(Curves::kStageCount + 1), 0);
    EXPECT_GT(Curves::GetMonsterGoldUnbounded(Curves::kStageCount + 1), Curves::GetMonsterGold(Curves::kStageCount));
    // The line is found by its index, not by row order: bow at level 3 costs 1000 * 3 * 3 = 9000.
    // No line has index 3, so the next price is 0.
    EXPECT_EQ(Curves::GetFactoryLinePrice(2, 3), 9000);
    EXPECT_EQ(Curves::GetFactoryLinePrice(3, 1), 0);
    // Entries are worked out as they are asked for, in any order.
    EXPECT_EQ(Curves::GetFactoryLinePrice(1, 4), 80);
    EXPECT_EQ(Curves::GetFactoryLinePrice(1, 2), 20);
    EXPECT_EQ(Curves::GetFactoryLinePrice(1, Curves::kLineLevelCount + 1), 0);
}

}  // namespace
