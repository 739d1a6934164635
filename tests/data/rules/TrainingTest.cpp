/*
 * Checks the trainings bought with medals: their effect and price by level, the order in which
 * they open, and the jewel mine that one of them runs. SetUp defines three rows and the mine's
 * constants before Start. Most tests then set a level directly and call the matching update
 * function, because derived values do not follow a changed level by themselves.
 */
#include "Numbers.h"
#include "data/DataTest.h"
#include "data/state/training/TrainingData.h"

namespace {

using namespace GameData_TrainingData_Extensions;
using namespace GameData_TrainingJewelData_Extensions;

class TrainingTest : public DataTest {
protected:
    void SetUp() override {
        Rows(
            "Training",
            "Key|locationNum|gainConditionNum|gainConditionLevel|maxLv|effectValue|effectIncreaseLv|effectIncreaseRate|"
            "medalValue|medalPow|medalMulti|medalIncreaseLv|medalIncreaseRate\n"
            "Jewel_350030009|3|2|1|0|100|2|1|1|1|1|1|1\n"
            "Atk_350010001|1|0|0|50|0.5|10|2|5|2|3|10|4\n"
            "Hp_350010002|2|1|3|0|1|0|2|5|1|1|0|4");
        Define("TRAINING_JEWEL_MINE_SLOT", 9);
        Define("TRAINING_JEWEL_MINE_SECOND", 800);
        Start();
    }

    // A mine of 10 jewels, one every ten minutes, that holds one just now.
    static void OpenMine() {
        // Level 2 takes 100 seconds twice from the 800, which leaves the ten minutes, and adds one
        // place to the 9 defined above.
        User().trainingDataJewel->level = 2;
        UpdateEffectJewelValue(*User().trainingDataJewel);
        User().mineJewel = 1;
        User().mineJewelDataTime = UtilTime::Now();
    }
    static int Mined() {
        // The jewels earned since the last stamp are booked only by this update, so the count has
        // to be read after it.
        UpdateJewelMine(*User().trainingDataJewel);
        return User().mineJewel;
    }
};

TEST_F(TrainingTest, EffectAndPriceJumpEveryTenLevels) {
    TrainingData& attack = *User().trainingDataAtk;
    // The effect is 0.5 a level, doubled at each tenth: 4.5 at level 9, but 5 times 2 at level 10.
    // The price is 5 plus 3 times the level squared, with a factor of 4 at each tenth: 248 at
    // level 9, and 305 times 4, or 1220, at level 10.
    for (const auto& [level, effect, price] : {std::tuple{0, 0.0, 5u}, {9, 4.5, 248u}, {10, 10.0, 1220u}}) {
        attack.level = level;
        UpdateEffectValue(attack);
        EXPECT_EQ(Real(Game().GetTrainingEffectValue(attack.Key)), effect);
        EXPECT_EQ(GetPrice(attack), price);
    }
    Game().CalculateSkinEffectValue(eSkinSetEffectType::TrainingLevelUpCostRate, 0.5f);
    EXPECT_EQ(GetPrice(attack), 610u);

    attack.level = 1000;
    // A hundred jumps of factor 4 go far beyond 64 bits, so the price stops at the largest value
    // instead of wrapping round to a cheap one.
    EXPECT_EQ(GetPrice(attack), std::numeric_limits<std::uint64_t>::max());
    // The check also brings the level back to the row's maximum of 50, so the price above has to
    // be read before it.
    EXPECT_TRUE(IsMaxLavel(attack));
    EXPECT_EQ(attack.level, 50);

    User().trainingDataHp->level = 7;
    Restart();
    // The row's 0 for the jump interval must not be used as a divisor, and the effect is simply 1
    // a level.
    EXPECT_EQ(Real(User().trainingDataHp->effectValue), 7) << "a row without jumps";
}

TEST_F(TrainingTest, ATrainingIsRevealedAndThenUnlockedByTheOneBeforeIt) {
    TrainingData& attack = *User().trainingDataAtk;
    TrainingData& health = *User().trainingDataHp;
    User().medal = 5;
    EXPECT_FALSE(health.isUnpack);
    EXPECT_EQ(GetNoticeMarkType(attack), eNoticeIconMarkType::Notice);

    attack.level = 2;
    UpdateUnLock(attack);
    EXPECT_TRUE(health.isUnpack);
    // The 5 medals would pay for it, so the mark is missing only because level 2 falls short of
    // the required 3.
    EXPECT_EQ(GetNoticeMarkType(health), eNoticeIconMarkType::None);

    attack.level = 3;
    UpdateUnLock(attack);
    EXPECT_EQ(GetNoticeMarkType(health), eNoticeIconMarkType::Notice);
    EXPECT_FALSE(User().trainingDataJewel->isUnpack);
    // Stepping passes over trainings still at level 0, so attack is its own neighbour until health
    // has a level. Then the step back from the first one wraps round to health.
    EXPECT_EQ(GetNextTrainingData(attack).get(), &attack);

    health.level = 1;
    EXPECT_EQ(GetPrevTrainingData(attack).get(), &health);
    // The levels follow locationNum and not the order of the rows, where the jewel training comes
    // first.
    EXPECT_EQ(Game().GetTrainingAllLevelName(), "3/1/0");
}

TEST_F(TrainingTest, TheMineCarriesOverAStartedIntervalAndStopsWhenFull) {
    EXPECT_FALSE(IsFullJewel(*User().trainingDataJewel)) << "filled, but not gained yet";
    OpenMine();
    Pass(25 * kMinute);
    // Two full intervals make 1 into 3, and the 5 minutes left over are kept. The next 5 complete
    // the third interval.
    EXPECT_EQ(Mined(), 3);
    Pass(5 * kMinute);
    EXPECT_EQ(Mined(), 4);

    Pass(kDay);
    EXPECT_TRUE(IsFullJewel(*User().trainingDataJewel));
    EXPECT_EQ(Mined(), 10);
    User().mineJewel = 0;
    EXPECT_EQ(Mined(), 0) << "what a full mine could not hold is lost";
}

TEST_F(TrainingTest, AClockSetBackTakesNoJewelsFromTheMine) {
    OpenMine();
    Restart(-kDay);
    EXPECT_EQ(Mined(), 1);
    Pass(kDay);
    // If the stamp had followed the clock back, this day would fill the mine to 10.
    EXPECT_EQ(Mined(), 1) << "nor does setting it right again pay";
}

}  // namespace
