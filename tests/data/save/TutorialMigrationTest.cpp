// A save from before the game taught itself: what its player already uses counts as taught, and its goals begin.
#include "data/DataTest.h"
#include "data/enums/HeroEnums.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/training/TrainingData.h"
#include "data/state/tutorial/TutorialData.h"

namespace {

using enum eTutorialState;

class TutorialMigrationTest : public DataTest {
protected:
    static constexpr int kFirstGoal = 1;
    static constexpr int kLastVersionWithoutTutorials = 14;

    TutorialMigrationTest() {
        Define("SHOP_STATE_BUTTON_UNLOCK_LEVEL", 10);
        Define("QUEST_STATE_BUTTON_UNLOCK_LEVEL", 11);
        Define("WORLDMAP_STATE_BUTTON_UNLOCK_LEVEL", 13);
        Define("ADVENTURE_BUTTON_UNLOCK_LEVEL", 40);
        // The save check holds the level within the game's range.
        Define("USER_MAX_LEVEL", 250);
        // One row per tutorial, the factory purchase with two, the last naming the first goal.
        std::string rows = "Key|tutorialState|pageNum|unlockValue\n";
        for (int state = 1; state <= static_cast<int>(Clicker); ++state) rows += fmt::format("T{0}_1|{0}|1|0\n", state);
        rows += fmt::format("T1_2|1|2|{}\n", kFirstGoal);
        Rows("Tutorial", rows);
        Rows("Skill", "Key\nfrost");
        Rows("FactoryLine", "Key|index|unitKey\nsword|1|1\nbow|2|2\ndagger|3|3");
    }

    static void BuyLine(std::string_view key, eClassType classType, int bestLevel) {
        auto line = FindByKey(User().factoryLineDataList, key);
        if (!line) line = AddIfMissing(User().factoryLineDataList, key);
        line->classType = classType;
        line->isBuy = line->isFirstBuy = true;
        line->level = line->bestLevel = bestLevel;
    }

    // Saves as the given version and loads it again, which runs the steps that version needs.
    void LoadAsVersion(int version) {
        User().versionCode = version;
        Restart();
    }

    static std::set<eTutorialState> Completed() {
        std::set<eTutorialState> completed;
        for (const auto& tutorial : User().tutorialDataList) {
            if (tutorial->isComplete) completed.insert(tutorial->tutorialState);
        }
        EXPECT_EQ(completed, Game().TutorialCompletes) << "the record and the running set agree";
        return completed;
    }
};

TEST_F(TutorialMigrationTest, AVeteranIsTaughtNothingItUsesAndGetsTheFirstGoal) {
    Start();
    BuyLine("sword", eClassType::Sword, 120);
    BuyLine("bow", eClassType::Bow, 80);
    BuyLine("dagger", eClassType::Dagger, 40);
    User().level = 60;
    User().discoveryMergeItemStep = 9;
    AddIfMissing(User().skillDataList, "frost");
    User().trainingDataGold->level = 3;
    User().vacationCount = 2;
    User().pvpNickname = "Ace";

    LoadAsVersion(kLastVersionWithoutTutorials);

    std::set<eTutorialState> every;
    for (int state = 1; state <= static_cast<int>(Clicker); ++state) every.insert(static_cast<eTutorialState>(state));
    EXPECT_EQ(Completed(), every);
    EXPECT_EQ(User().currentGuideNumber, kFirstGoal);
    EXPECT_EQ(User().versionCode, GameData::VersionCode);
}

TEST_F(TutorialMigrationTest, AnEarlySaveKeepsTheLessonsOfWhatItHasNotReached) {
    Start();
    BuyLine("sword", eClassType::Sword, 4);
    User().level = 11;

    LoadAsVersion(kLastVersionWithoutTutorials);

    // Level 11 is past the shop's level, but not the quest's or the world map's.
    EXPECT_EQ(Completed(), (std::set{FactoryPurchase, ItemDraw, FactoryManagement, ItemPromotion, Clicker}));
    EXPECT_EQ(User().currentGuideNumber, kFirstGoal);
}

TEST_F(TutorialMigrationTest, AGoalAlreadyUnderWayIsKept) {
    Start();
    BuyLine("sword", eClassType::Sword, 12);
    User().currentGuideNumber = 5;
    LoadAsVersion(kLastVersionWithoutTutorials);
    EXPECT_EQ(User().currentGuideNumber, 5);
    EXPECT_TRUE(Completed().contains(FactoryUpgrade));
}

TEST_F(TutorialMigrationTest, ANewGameAndACurrentSaveMeetEveryLesson) {
    Start();
    EXPECT_TRUE(Completed().empty()) << "a new game passes through every step";
    EXPECT_EQ(User().currentGuideNumber, 0);

    // A save of this version was made while the game teaches: what it has not been taught stays to teach.
    BuyLine("sword", eClassType::Sword, 30);
    User().level = 50;
    LoadAsVersion(GameData::VersionCode);
    EXPECT_TRUE(Completed().empty());
    EXPECT_EQ(User().currentGuideNumber, 0);
}

}  // namespace
