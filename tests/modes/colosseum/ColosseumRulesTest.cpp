/*
 * Runs the colosseum's rules against the state of a started game, without opening its screens. A
 * match is made, which spends a ticket and sets up an opponent; its outcome is settled into a
 * pending trophy amount in pvpTotalScoreAdd; rolling then moves that amount frame by frame into
 * the rating and the season total, and finishing the roll updates the best rating. Name checks and
 * the drawing of the player's own team are tested beside this. The tests write the User() fields
 * they depend on before calling a rule, and read most results back from the same fields.
 */
#include <gmock/gmock.h>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "app/GameTest.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/tables/records/ModeTables.h"
#include "flow/Journal.h"
#include "modes/colosseum/rules/ColosseumNickname.h"
#include "modes/colosseum/rules/ColosseumOpponent.h"
#include "modes/colosseum/rules/ColosseumTeam.h"
#include "modes/colosseum/rules/ColosseumTrophies.h"

using namespace TableKeys;
using testing::Optional;

namespace {

class ColosseumRulesTest : public GameTest {
protected:
    // Far enough on that no tutorial holds back the saves.
    void SetUp() override { Play("start\n console UserLevel 90"); }
    static int Define(std::string_view key) { return DataManager::GetDefineInt(key); }
};

TEST_F(ColosseumRulesTest, AVictoryPaysItsBaseTheStreakAndTheStreakItEnds) {
    const int win = Define(Define_PVP_TROPHY_WIN);
    const int perWin = Define(Define_PVP_TROPHY_STRAIGHTWIN);
    // The table's maximum covers base and streak together, so the base comes off to leave the cap
    // on the streak part alone.
    const int streakCap = Define(Define_PVP_TROPHY_STRAIGHTWINMAX) - win;
    struct Case {
        int winsBefore, opponentWins, streak, block;
    };
    // The streak pays perWin for each win before this one, so 2 earlier wins give 2 * perWin,
    // while 40 run into the cap. An opponent with a single win gives no block bonus.
    for (const Case& c :
         {Case{0, 1, 0, 0}, Case{1, 2, perWin, 3}, Case{2, 5, 2 * perWin, 6}, Case{40, 10, streakCap, 15}}) {
        User().pvpWins = c.winsBefore;
        User().pvpLoses = 3;
        User().pvpAIWins = c.opponentWins;
        const ColosseumSettlement settled = ColosseumTrophies::Settle(User(), true);
        EXPECT_EQ(settled.base, win);
        EXPECT_EQ(settled.streak, c.streak) << c.winsBefore;
        EXPECT_EQ(settled.block, c.block) << c.opponentWins;
        // The pending amount equals this match alone although the loop settles four in a row, so
        // Settle replaces the old value instead of adding to it.
        EXPECT_EQ(User().pvpTotalScoreAdd, win + c.streak + c.block);
        EXPECT_EQ(User().pvpWins, c.winsBefore + 1);
        EXPECT_EQ(User().pvpLoses, 0);
    }
}

TEST_F(ColosseumRulesTest, ADefeatCostsMoreTheLongerTheStreakItEnds) {
    const auto& range = DataManager::GetDefineValueList(Define_PVP_TROPHY_LOSE);
    const int perWin = Define(Define_PVP_TROPHY_STRAIGHTLOSE);
    for (const int winsBefore : {0, 1, 2, 6}) {
        for (int draw = 0; draw < 20; ++draw) {
            // Set again for every draw, because the defeat just settled has put the streak back to
            // 0.
            User().pvpWins = winsBefore;
            const int lost = ColosseumTrophies::Settle(User(), false).lost;
            // A streak counts from its second win: 1 win costs nothing extra, 2 cost perWin and 6
            // cost 5 * perWin.
            const int extra = winsBefore >= 2 ? perWin * (winsBefore - 1) : 0;
            // The rest of the loss is random, hence the 20 draws; the lower bound can be drawn and
            // the upper one cannot.
            EXPECT_GE(lost - extra, static_cast<int>(range[0]));
            EXPECT_LT(lost - extra, static_cast<int>(range[1]));
            EXPECT_EQ(User().pvpTotalScoreAdd, -lost);
            EXPECT_EQ(User().pvpWins, 0);
        }
    }
}

TEST_F(ColosseumRulesTest, ASettledMatchOutlivesAKillJustAfterIt) {
    User().pvpWins = 2;
    User().pvpTotalWins = 7;
    // Nothing here saves or waits between the settlement and the kill, so the figures survive only
    // if Settle stores them itself.
    ColosseumTrophies::Settle(User(), true);
    const int pending = User().pvpTotalScoreAdd;
    Play("kill\n start");
    EXPECT_EQ(User().pvpWins, 3);
    EXPECT_EQ(User().pvpTotalWins, 8);
    EXPECT_EQ(User().pvpTotalScoreAdd, pending);
}

TEST_F(ColosseumRulesTest, TrophiesRollInByAThirtiethAndOutOneAFrame) {
    User().pvpScore = User().pvpTotalScore = 0;
    User().pvpTotalScoreAdd = 100;
    // A thirtieth of 100 is 3.33, which becomes a step of 4, and 100 / 4 empties the pending
    // amount in 25 frames.
    const int step = ColosseumTrophies::RollStep(User());
    EXPECT_EQ(step, 4);
    int frames = 0;
    while (User().pvpTotalScoreAdd != 0) ColosseumTrophies::Roll(User(), step), ++frames;
    EXPECT_EQ(frames, 25);
    EXPECT_EQ(User().pvpScore, 100);
    EXPECT_EQ(User().pvpTotalScore, 100);

    // The loss is larger than the rating: 5 frames bring it to 0, and the other 7 only count the
    // pending amount down. The loop would not end if Roll stopped at the floor.
    User().pvpScore = 5;
    User().pvpTotalScoreAdd = -12;
    frames = 0;
    while (User().pvpTotalScoreAdd != 0) ColosseumTrophies::Roll(User(), 1), ++frames;
    EXPECT_EQ(frames, 12);
    EXPECT_EQ(User().pvpScore, 0) << "the rating never falls below 0";
    EXPECT_EQ(User().pvpTotalScore, 100) << "a defeat never lowers the season";

    // One point below the maximum, a roll of 30 adds 1 to the rating but all 30 to the season
    // total, which goes from 100 to 130.
    User().pvpScore = Define(Define_PVP_MAXPOINT) - 1;
    User().pvpTotalScoreAdd = 30;
    ColosseumTrophies::Roll(User(), 30);
    EXPECT_EQ(User().pvpScore, Define(Define_PVP_MAXPOINT));
    EXPECT_EQ(User().pvpTotalScore, 130);
}

TEST_F(ColosseumRulesTest, RollingPastAPassLevelSaysSo) {
    const int perLevel = Define(Define_HERO_PASS_EXP);
    // The first roll reaches perLevel - 1, the second lands on perLevel and returns true, and the
    // third is already past it. Landing exactly on the threshold therefore counts, and is told
    // once.
    User().pvpTotalScore = perLevel - 2;
    User().pvpTotalScoreAdd = 10;
    EXPECT_FALSE(ColosseumTrophies::Roll(User(), 1));
    EXPECT_TRUE(ColosseumTrophies::Roll(User(), 1));
    EXPECT_FALSE(ColosseumTrophies::Roll(User(), 1));
}

TEST_F(ColosseumRulesTest, TheBestRatingIsReportedOnANewHundredOnly) {
    const auto reports = [] { return SentNames("PvP_User_MaxRating").size(); };
    // 1295 to 1310 crosses 1300, and the event carries that hundred, not the rating. The later
    // 1350 raises the best but stays in the same hundred, so the number of reports remains 1.
    User().pvpMaxScore = 1295;
    User().pvpScore = 1310;
    ColosseumTrophies::FinishRoll(User());
    EXPECT_EQ(User().pvpMaxScore, 1310);
    // An assertion that ends the test, since back() on an empty list of events is undefined.
    ASSERT_EQ(reports(), 1u);
    EXPECT_THAT(SentEvents().back().parameters, testing::Contains(LogParameter("PvPMaxRating", "1300")));

    User().pvpScore = 1350;
    ColosseumTrophies::FinishRoll(User());
    EXPECT_EQ(User().pvpMaxScore, 1350);
    EXPECT_EQ(reports(), 1u);

    User().pvpScore = 900;
    ColosseumTrophies::FinishRoll(User());
    EXPECT_EQ(User().pvpMaxScore, 1350);
}

TEST_F(ColosseumRulesTest, NamesAreRefusedForLengthBannedWordsSpacesAndSameness) {
    struct Case {
        std::string name;
        std::optional<std::string_view> refusal;
    };
    // Length is counted in characters, from 2 to 10: the Korean name has 9 of them but 27 bytes in
    // UTF-8, and passes. The last three names are of valid length, so each one is refused for its
    // own reason.
    const std::vector<Case> cases = {
        {"", Localize_Popup151},
        {"a", Localize_Popup151},
        {"abcdefghij", std::nullopt},
        {"abcdefghijk", Localize_Popup151},
        {"투기장의최강용사다", std::nullopt},
        {"xxADMINxx", Localize_Popup152},
        {"two words", Localize_Popup153},
        {"Oldname", Localize_Colosseum30},
    };
    for (const Case& c : cases) EXPECT_EQ(ColosseumNickname::Refusal(c.name, "Oldname"), c.refusal) << c.name;
}

TEST_F(ColosseumRulesTest, EachElementOfSkinHasItsOwnChance) {
    // Three different rates, so that a key matched to the wrong element shows up as a wrong
    // number.
    TablePvPRatingData row;
    row.PoisonSkinRate = 0.1f;
    row.FrozenSkinRate = 0.2f;
    row.FireSkinRate = 0.3f;
    EXPECT_FLOAT_EQ(ColosseumOpponent::SkinChance(row, "202110002"), 0.1f);
    EXPECT_FLOAT_EQ(ColosseumOpponent::SkinChance(row, "202230003"), 0.2f);
    EXPECT_FLOAT_EQ(ColosseumOpponent::SkinChance(row, "202370002"), 0.3f);
}

TEST_F(ColosseumRulesTest, AnOpponentHasThreeClassesDressedByItsRatingRow) {
    const auto count = static_cast<std::size_t>(Define(Define_PVP_PICK_HERO_COUNT));
    for (const int rating : {0, 400, 5000}) {
        User().pvpScore = rating;
        // DrawTeam fills the opponent's heroes and factory power in User() and returns the rating
        // row it used, which Dress needs for the equipment.
        const TablePvPRatingData* row = ColosseumOpponent::DrawTeam(User());
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(User().pvpAIHero.size(), count);
        EXPECT_FLOAT_EQ(User().pvpAIFactoryPower, row->FactoryPower);
        std::set<eClassType> classes;
        for (const auto& line : User().pvpAIHero) {
            classes.insert(line->classType);
            // The items are checked only after Dress, which works on one line at a time.
            ColosseumOpponent::Dress(*line, *row);
            for (const auto& machine :
                 {FactoryDataExtensions::GetMachineWeapon(*line), FactoryDataExtensions::GetMachineHelmet(*line)}) {
                ASSERT_NE(machine, nullptr);
                const auto& item = machine->ItemData();
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->classType, line->classType);
                // Grades count from 1 and end at the number of entries in StarRate.
                EXPECT_GE(item->gradeLevel, 1);
                EXPECT_LE(item->gradeLevel, static_cast<int>(row->StarRate.size()));
                EXPECT_LE(item->level, ItemDataExtensions::GetMaxLevel(*item));
            }
        }
        // A set drops duplicates, so a full count means that no class was drawn twice.
        EXPECT_EQ(classes.size(), count);
    }
}

TEST_F(ColosseumRulesTest, AMadeMatchSpendsItsTicketAndOnlySeasonedOpponentsHaveStreaks) {
    User().pvpTicket = 3;
    User().pvpScore = 0;
    ColosseumOpponent::OnMatchMade(User());
    EXPECT_EQ(User().pvpTicket, 2);
    EXPECT_FALSE(User().pvpAINickname.empty());
    // At a rating of 0 the opponent stays within 100 points and has no streak, so beating it would
    // bring no block bonus.
    EXPECT_LE(User().pvpAIScore, 100);
    EXPECT_EQ(User().pvpAIWins, 0);
}

}  // namespace

namespace {

class ColosseumTeamTest : public ColosseumRulesTest {
protected:
    // Buys the first `count` lines, the axe line among them.
    static void Own(int count) {
        // Counts the lines other than the axe, which is owned wherever it stands in the list:
        // Own(3) gives the axe and the first two others, and sets the rest back to 0.
        int owned = 0;
        for (const auto& line : State().FactoryLineDataList()) {
            const bool own = line->classType == eClassType::Axe || owned < count - 1;
            if (line->classType != eClassType::Axe && own) ++owned;
            line->bestLevel = own ? 1 : 0;
        }
    }
    // The set holds each class once, so a size of 3 proves that the three heroes differ.
    static std::set<eClassType> Classes() {
        std::set<eClassType> classes;
        for (const auto& line : User().pvpPickHero) classes.insert(line->classType);
        return classes;
    }
};

TEST_F(ColosseumTeamTest, ARerollBringsANewClassAndLeavesTheOthers) {
    Own(6);
    User().pvpPickHero.clear();
    ColosseumTeam::Prepare(User());
    ASSERT_EQ(Classes().size(), 3u);
    // A copy of the pointers, so the comparisons below ask whether a place still holds the very
    // same line.
    const auto before = User().pvpPickHero;

    ColosseumTeam::Reroll(User(), 1);
    EXPECT_TRUE(User().PvPChange[1]);
    EXPECT_FALSE(User().PvPChange[0]);
    // Three entries from Prepare and one from the reroll.
    EXPECT_EQ(User().PvPTeamSet.size(), 4u) << "the replaced entry stays in the set";
    EXPECT_EQ(User().pvpPickHero[0], before[0]);
    EXPECT_EQ(User().pvpPickHero[2], before[2]);
    EXPECT_NE(User().pvpPickHero[1]->classType, before[1]->classType);
    EXPECT_EQ(Classes().size(), 3u);
    EXPECT_GT(User().pvpPickHero[1]->bestLevel, 0);
}

TEST_F(ColosseumTeamTest, WithNoClassLeftARerollKeepsTheHeroAndUsesItsTurn) {
    // Exactly as many lines as the team has places, which leaves the reroll nothing to choose
    // from.
    Own(3);
    User().pvpPickHero.clear();
    ColosseumTeam::Prepare(User());
    const auto before = User().pvpPickHero;
    ColosseumTeam::Reroll(User(), 2);
    EXPECT_TRUE(User().PvPChange[2]);
    EXPECT_EQ(User().pvpPickHero, before);
}

TEST_F(ColosseumTeamTest, TheTeamFollowsTheLinesAsTheyStandNow) {
    Own(4);
    User().pvpPickHero.clear();
    ColosseumTeam::Prepare(User());
    const eClassType first = User().pvpPickHero[0]->classType;
    // A save read back holds copies of the lines, which the team must not keep showing.
    User().pvpPickHero[0] = std::make_shared<FactoryLineData>(*User().pvpPickHero[0]);
    // The team is not cleared this time: Prepare keeps the class in its place and swaps the copy
    // for the line that State() holds.
    ColosseumTeam::Prepare(User());
    EXPECT_EQ(User().pvpPickHero[0], State().GetFactoryLineData(first));
}

}  // namespace
