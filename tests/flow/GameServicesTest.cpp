/*
 * Exercises GameServiceManager against the simulated device: signing in and out, cloud copies,
 * leaderboards and achievements, and then the cloud screens of the game. Requests are answered
 * through callbacks, so the tests wait a moment after a request and then compare the recorded
 * answers in order. Script faults make the service refuse or fail. The cloud tests run separate
 * installs that share one cloud folder.
 */
#include "app/GameTest.h"
#include "data/GlobalData.h"
#include "engine/platform/Files.h"
#include "flow/SoundManager.h"
#include "flow/services/account/GameServiceManager.h"

using testing::ElementsAre;

namespace {

class GameServicesTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    static GameServiceManager& Services() { return *GameServiceManager::Instance(); }
    // The callback holds the fixture's pointer and adds to answers, so a missing answer, a second
    // one or a wrong order shows in the list.
    GameServiceManager::Answer Note() {
        return [this](bool success) { answers.push_back(success); };
    }

    std::vector<bool> answers;
};

TEST_F(GameServicesTest, EachRequestIsAnsweredOnceAndRemembered) {
    Services().LogIn(Note());
    Play("wait 0.1");
    // Already signed in, this request is answered without any wait: both answers are checked right
    // after it.
    Services().LogIn(Note());
    EXPECT_THAT(answers, ElementsAre(true, true));
    EXPECT_TRUE(GlobalData::IsServiceLogin());

    Services().LogOut(Note());
    // The wait lets the log-out finish before the fault is set, so its answer is the third, true,
    // and the refused sign-in gives the fourth, false.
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
    // The relaunch comes before the read, so the copy compared is one that outlasts the running
    // game.
    Play("wait 0.1\n relaunch");
    EXPECT_THAT(answers, ElementsAre(true, false));
    EXPECT_EQ(Services().ReadCloudStore("note"), "old");
}

TEST_F(GameServicesTest, ASynchronisationNobodyWaitsForLeavesTheWaitingOneItsAnswer) {
    Services().LogIn({});
    Play("wait 0.1");
    Services().SaveToCloud("note", "kept", Note());
    // This starts while the upload is still waiting and has no callback of its own. The upload's
    // answer must be neither lost nor given twice.
    Services().InitializeCloud();
    Play("wait 0.1");
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(GameServicesTest, ALeaderboardKeepsTheBestScoreReportedWhileSignedIn) {
    // The 900 comes before the sign-in and must not count, or the board would show it in place of
    // 40. The 30 after the 40 must not lower it.
    Services().ReportLeaderboard(GameServiceGlobalID::PvPRating, 900);
    Services().LogIn({});
    Play("wait 0.1");
    Services().ReportLeaderboard(GameServiceGlobalID::PvPRating, 40);
    Services().ReportLeaderboard(GameServiceGlobalID::PvPRating, 30);
    Play("relaunch\n start");
    Services().OpenLeaderboard(GameServiceGlobalID::PvPRating);
    Play("wait 0.4\n expect-text TextScore 40");
}

TEST_F(GameServicesTest, OnlyAchievementsReportedWhileSignedInAreListed) {
    Services().ReportAchievement("Early", 100);
    Services().LogIn({});
    Play("wait 0.1");
    Services().ReportAchievement("Miner", 40);
    Services().OpenAchievement();
    // The doubled backslash hands the script the two characters \n; a real line break would begin
    // a new command.
    Play("wait 0.4\n expect-text TextDescription Miner: 40%\\n");
}

class CloudTest : public GameTest {
protected:
    // A new install, in a data folder of its own, that shares the cloud.
    void Install() {
        Quit();
        // The settings have to be in the new data folder before the relaunch, which starts the
        // game that uses them.
        const auto settings = Game().GetDevice().dataFolder / "settings.ini";
        Files::Current().Write(settings, "CloudFolder = " + cloud.dataFolder.string());
        Play("relaunch\n start\n tap ButtonOption\n wait 0.4");
    }

    // Only lends its temporary folder.
    SimulatedDevice cloud;
};

TEST_F(CloudTest, CarriesAGameIntoASecondDataFolder) {
    options.application.flags = {"IsGuidCheck=true"};
    Install();
    Play("console UserLevel 9\n tap ButtonCloudSave\n wait 0.5\n tap ButtonYes\n until UIAlertPopup");

    ++options.seed;
    Install();
    // The locked tab proves that the second install starts without the first one's progress, so
    // the level 9 found later can only come from the cloud.
    Play(
        "expect-visible TabMerge/LockIcon\n tap ButtonCloudLoad\n wait 0.5\n tap GoButtonLoad\n wait 0.5\n tap "
        "ButtonYes");
    Play("wait 2.2\n expect /level == 9\n expect-hidden TabMerge/LockIcon");
    // A further launch shows that the loaded game was also saved locally.
    Play("relaunch\n start\n expect /level == 9");
}

TEST_F(CloudTest, TheSoundFollowsTheSwitchesOfTheLoadedGame) {
    Install();
    // The copy is saved with the music switched off, and the switch is then turned back on. Only
    // loading the copy can mute the music again.
    Play("tap SwitchMusic\n tap ButtonCloudSave\n wait 0.5\n tap ButtonYes\n wait 0.5\n key escape\n tap SwitchMusic");
    Play("tap ButtonCloudLoad\n wait 0.5\n tap GoButtonLoad\n wait 0.5\n tap ButtonYes\n wait 2.2");
    EXPECT_TRUE(SoundManager::IsBGMMute());
}

TEST_F(CloudTest, ABrokenCopyChangesNothing) {
    Install();
    Play("console UserLevel 9");
    // The first text breaks off in the middle of the object; the second is valid JSON but holds no
    // game.
    for (const std::string text : {R"({"isStart":true,"level":)", "{}"}) {
        Files::Current().Write(cloud.dataFolder / "key_user.json", text);
        Play(
            "tap ButtonCloudLoad\n wait 0.5\n expect-visible GoNoCloudData\n expect-hidden GoButtonLoad\n tap "
            "ButtonLocal");
        // Even when asked directly, loading is refused, and both the local level and the file in
        // the cloud stay as they were.
        EXPECT_FALSE(State().InitializeCloudLoad());
        EXPECT_EQ(User().level, 9);
        EXPECT_EQ(Files::Read(cloud.dataFolder / "key_user.json"), text);
    }
}

}  // namespace
