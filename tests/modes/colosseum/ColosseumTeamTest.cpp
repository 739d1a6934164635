/*
 * Tests how the player's team of three is drawn from the owned factory lines and changed by
 * rerolls. Own decides which lines count as bought, Prepare fills or refreshes User().pvpPickHero
 * from them, and Reroll replaces one place and marks it in PvPChange. Ownership has to be set and
 * the old team cleared before Prepare, or the draw would not start from the lines the test chose.
 */
#include <set>

#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "modes/colosseum/ColosseumRulesTest.h"
#include "modes/colosseum/rules/ColosseumTeam.h"

namespace {

class ColosseumTeamTest : public ColosseumRulesTest {
protected:
    // Buys the first `count` lines, the axe line among them.
    static void Own(int count) {
        int owned = 0;
        for (const auto& line : State().FactoryLineDataList()) {
            const bool own = line->classType == eClassType::Axe || owned < count - 1;
            // The axe is left out of the count, since the limit of count - 1 already keeps a place
            // for it.
            if (line->classType != eClassType::Axe && own) ++owned;
            line->bestLevel = own ? 1 : 0;
        }
    }
    static std::set<eClassType> Classes() {
        std::set<eClassType> classes;
        for (const auto& line : User().pvpPickHero) classes.insert(line->classType);
        return classes;
    }
};

TEST_F(ColosseumTeamTest, ARerollBringsANewClassAndLeavesTheOthers) {
    // Six owned lines for three places leave three classes that a reroll can bring in.
    Own(6);
    User().pvpPickHero.clear();
    ColosseumTeam::Prepare(User());
    ASSERT_EQ(Classes().size(), 3u);
    const auto before = User().pvpPickHero;

    ColosseumTeam::Reroll(User(), 1);
    EXPECT_TRUE(User().PvPChange[1]);
    EXPECT_FALSE(User().PvPChange[0]);
    EXPECT_EQ(User().PvPTeamSet.size(), 4u) << "the replaced entry stays in the set";
    EXPECT_EQ(User().pvpPickHero[0], before[0]);
    EXPECT_EQ(User().pvpPickHero[2], before[2]);
    EXPECT_NE(User().pvpPickHero[1]->classType, before[1]->classType);
    EXPECT_EQ(Classes().size(), 3u);
    EXPECT_GT(User().pvpPickHero[1]->bestLevel, 0);
}

TEST_F(ColosseumTeamTest, WithNoClassLeftARerollKeepsTheHeroAndUsesItsTurn) {
    Own(3);
    User().pvpPickHero.clear();
    ColosseumTeam::Prepare(User());
    const auto before = User().pvpPickHero;
    ColosseumTeam::Reroll(User(), 2);
    // The turn is marked as used even though the hero stayed.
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
    ColosseumTeam::Prepare(User());
    EXPECT_EQ(User().pvpPickHero[0], State().GetFactoryLineData(first));
}

}  // namespace
