/*
 * Launches and relaunches the whole game and checks how it gets from the title to the game scene.
 * The tests set launch flags, stored wishes or device state first, then let a script drive the
 * start. They cover the time a start may take, signing in again, saves that belong to another
 * install, and the choice of a test group.
 */
#include "app/GameTest.h"
#include "data/GlobalData.h"
#include "engine/base/Time.h"
#include "engine/platform/Preferences.h"
#include "flow/services/account/GameServiceManager.h"
#include "flow/title/TitleManager.h"

namespace {

class StartUpTest : public GameTest {
protected:
    // The seconds from a relaunch to the game scene.
    double Relaunch() {
        Play("relaunch");
        // A timeout fails the test but still lets a time be returned, since the ASSERT macros
        // cannot be used in a function that returns a value.
        EXPECT_TRUE(Game().RunUntil([] { return Scene::Current().Name() == "Game"; }, 30));
        return Time::Now();
    }

    void MakeTheSaveForeign() {
        // The 777 jewels mark the save, so that a test can tell later whether it was kept or
        // replaced.
        options.application.flags = {"IsGuidCheck=true"};
        Play("start\n console Jewel 777");
        GlobalData::SetGuid("another install");
        Play("relaunch\n until UIAlertPopup/ButtonYes\n wait 0.5");
    }
};

TEST_F(StartUpTest, AReturningPlayerWaitsLittleMoreThanTheFixedSecond) {
    Play("start");
    EXPECT_LT(Relaunch(), 1.5);
}

TEST_F(StartUpTest, TheTitleKeepsTheScreenAwake) {
    Play("start");
    EXPECT_TRUE(Game().GetDevice().isScreenKeptAwake);
}

TEST_F(StartUpTest, SignsInAgainOnlyWhenWantedAndOnline) {
    Play("start");
    GlobalData::SetIsServiceLogin(true);
    Game().GetDevice().online = false;
    Relaunch();
    EXPECT_FALSE(GameServiceManager::Instance()->IsAuthenticated());

    // The wish to sign in is not set again here, so this also shows that the offline start left it
    // in place.
    Game().GetDevice().online = true;
    Relaunch();
    EXPECT_TRUE(GameServiceManager::Instance()->IsAuthenticated());
}

TEST_F(StartUpTest, NoFailingServiceHangsTheStart) {
    // An answer that refuses or fails withdraws the wish to sign in. Silence, or a config that
    // does not come, leaves it for the next start.
    const struct {
        const char* fault;
        double mostSeconds;
        bool staysWanted;
    } cases[] = {{"config-never-ready", 6, true},
                 {"sign-in-refused", 2.5, false},
                 {"sign-in-fails", 2.5, false},
                 {"sign-in-silent", 12, true}};
    for (const auto& [fault, mostSeconds, staysWanted] : cases) {
        SCOPED_TRACE(fault);
        options.application.flags = {std::string("Fault=") + fault};
        Play("start");
        GlobalData::SetIsServiceLogin(true);
        EXPECT_LT(Relaunch(), mostSeconds);
        EXPECT_EQ(GlobalData::IsServiceLogin(), staysWanted);
        Quit();
    }
}

TEST_F(StartUpTest, AnotherInstallsSaveIsDeletedOnYes) {
    MakeTheSaveForeign();
    // The back key must not answer the question: the popup still stands 3 seconds later, and only
    // the tap on Yes goes on.
    Play("key escape\n wait 3\n expect-visible UIAlertPopup\n tap UIAlertPopup/ButtonYes\n wait 0.1\n start");
    EXPECT_LT(User().jewel, 777);
    EXPECT_EQ(User().guid, "another install");
}

TEST_F(StartUpTest, AnotherInstallsSaveIsKeptOnNo) {
    MakeTheSaveForeign();
    // No quits the game, so the script cannot finish its wait and throws. That exception is the
    // expected result.
    EXPECT_THROW(Play("tap UIAlertPopup/ButtonNo\n wait 0.1"), PlayFailure);
    EXPECT_TRUE(Game().GetEngine().IsQuitting());
    Play("relaunch\n until UIAlertPopup/ButtonYes");
    EXPECT_GE(User().jewel, 777);
}

TEST_F(StartUpTest, TheDestroyFlagStartsAnewEveryTime) {
    options.application.flags = {"IsDestroyData=true"};
    Play("start\n console Jewel 777\n relaunch\n start");
    EXPECT_LT(User().jewel, 777);
}

TEST_F(StartUpTest, ThePrologueIsNotedAsSoonAsItStarts) {
    options.application.flags = {"IsShowPrologue=true"};
    Play("start");
    EXPECT_EQ(Preferences::GetInt("Prologue"), 1);
}

TEST_F(StartUpTest, TheGameSceneAlsoOpensWithoutTheTitle) {
    Play("scene Game\n wait 1");
    EXPECT_TRUE(User().isStart);
    EXPECT_EQ(State().CurrentGameState, eGameState::World);
}

TEST_F(StartUpTest, AnInstallStaysInTheTestGroupItWasDrawnInto) {
    options.application.flags = {"BundleVersionCode=4"};
    Game();
    const auto select = [](int version, int table, bool isTest) {
        TitleManager::SelectTestGroup(version, table, isTest);
        return std::pair(GlobalData::TableIndex(), GlobalData::AbTest());
    };
    // The calls build on one another. The first draws table 2 and group 42; the next two, for
    // versions 4 and 3, change nothing. Version 5 is above the build's 4, so it takes table 6 and
    // clears the group, and a call that is no test takes its own table 7.
    EXPECT_EQ(select(4, 2, true), std::pair(2, 42));
    EXPECT_EQ(select(4, 3, true), std::pair(2, 42));
    EXPECT_EQ(select(3, 5, true), std::pair(2, 42));
    EXPECT_EQ(select(5, 6, true), std::pair(6, 0));
    EXPECT_EQ(select(4, 7, false), std::pair(7, 0));
}

}  // namespace
