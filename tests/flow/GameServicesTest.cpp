#include "app/GameTest.h"
#include "data/GlobalData.h"
#include "flow/services/account/GameServiceManager.h"

using testing::ElementsAre;

namespace {

class GameServicesTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    static GameServiceManager& Services() { return *GameServiceManager::Instance(); }
    GameServiceManager::Answer Note() {
        return [this](bool success) { answers.push_back(success); };
    }

    std::vector<bool> answers;
};

TEST_F(GameServicesTest, EachRequestIsAnsweredOnceAndRemembered) {
    Services().LogIn(Note());
    Play("wait 0.1");
    Services().LogIn(Note());
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_TRUE(GlobalData::IsServiceLogin());

    Services().LogOut(Note());
    Play("wait 0.1\n fault sign-in-refused");
    EXPECT_FALSE(GlobalData::IsServiceLogin());
    Services().LogIn(Note());
    Play("wait 0.1");
    EXPECT_THAT(answers, ElementsAre(true, true, true, false));
}

TEST_F(GameServicesTest, AFailedUploadSaysSoAndLeavesTheOldCopy) {
    Services().LogIn({});
    Play("wait 0.1");
    Services().SaveToCloud("note", "old", Note());
    Play("wait 0.1\n fault cloud-fails");
    Services().SaveToCloud("note", "new", Note());
    Play("wait 0.1\n relaunch");
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(Services().ReadCloudStore("note"), "old");
}

TEST_F(GameServicesTest, ALeaderboardKeepsTheBestScoreReportedWhileSignedIn) {
    Services().ReportLeaderboard(GameServiceGlobalID::PvPRating, 900);
    Services().LogIn({});
    Play("wait 0.1");
    Services().ReportLeaderboard(GameServiceGlobalID::PvPRating, 40);
    Services().ReportLeaderboard(GameServiceGlobalID::PvPRating, 30);
    Play("relaunch\n start");
    Services().OpenLeaderboard(GameServiceGlobalID::PvPRating);
    Play("wait 0.4\n expect-text TextScore 40");
}

}  // namespace
