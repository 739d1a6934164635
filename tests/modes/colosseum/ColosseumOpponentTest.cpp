/*
 * Checks the colosseum's rules for names and opponents on the player's data, without opening any
 * screen. An opponent is made in two steps: DrawTeam picks the heroes and a rating row from the
 * player's score, and Dress then equips each hero by that row. OnMatchMade is tested by itself for
 * what it takes from the player and what it sets for the opponent.
 */
#include <set>

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/tables/records/ModeTables.h"
#include "modes/colosseum/ColosseumRulesTest.h"
#include "modes/colosseum/rules/ColosseumNickname.h"
#include "modes/colosseum/rules/ColosseumOpponent.h"

using namespace TableKeys;

namespace {

TEST_F(ColosseumRulesTest, NamesAreRefusedForLengthBannedWordsSpacesAndSameness) {
    struct Case {
        std::string name;
        std::optional<std::string_view> refusal;
    };
    // An empty optional means the name is accepted. Ten letters pass and eleven do not. The Korean
    // name has nine characters but 27 bytes in UTF-8, so it passes only if length is counted in
    // characters.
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
    TablePvPRatingData row;
    // Three different chances, so that a mixed-up element shows as a wrong number.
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
        // The score is set before the draw because the row is chosen by it; the three ratings try
        // the bottom, a low middle and a very high value.
        User().pvpScore = rating;
        const TablePvPRatingData* row = ColosseumOpponent::DrawTeam(User());
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(User().pvpAIHero.size(), count);
        EXPECT_FLOAT_EQ(User().pvpAIFactoryPower, row->FactoryPower);
        // A set drops repeats, so its size equals the team's only when no two heroes share a
        // class.
        std::set<eClassType> classes;
        for (const auto& line : User().pvpAIHero) {
            classes.insert(line->classType);
            ColosseumOpponent::Dress(*line, *row);
            for (const auto& machine :
                 {FactoryDataExtensions::GetMachineWeapon(*line), FactoryDataExtensions::GetMachineHelmet(*line)}) {
                ASSERT_NE(machine, nullptr);
                const auto& item = machine->ItemData();
                ASSERT_NE(item, nullptr);
                EXPECT_EQ(item->classType, line->classType);
                EXPECT_GE(item->gradeLevel, 1);
                // The row has one rate for each grade, so their number is the highest grade an
                // item can get.
                EXPECT_LE(item->gradeLevel, static_cast<int>(row->StarRate.size()));
                EXPECT_LE(item->level, ItemDataExtensions::GetMaxLevel(*item));
            }
        }
        EXPECT_EQ(classes.size(), count);
    }
}

TEST_F(ColosseumRulesTest, AMadeMatchSpendsItsTicketAndOnlySeasonedOpponentsHaveStreaks) {
    User().pvpTicket = 3;
    // At a score of zero the opponent stays within 100 points and must have no winning streak.
    User().pvpScore = 0;
    ColosseumOpponent::OnMatchMade(User());
    EXPECT_EQ(User().pvpTicket, 2);
    EXPECT_FALSE(User().pvpAINickname.empty());
    EXPECT_LE(User().pvpAIScore, 100);
    EXPECT_EQ(User().pvpAIWins, 0);
}

}  // namespace
