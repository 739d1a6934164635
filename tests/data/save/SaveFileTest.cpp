/*
 * Checks that the player's progress outlives failed writes, kills, full disks and damaged files.
 * Each test leaves files in some state and then calls JewelsAtNextStart, which relaunches from
 * disk; the jewel count tells which document was loaded. Next to the save itself lie several
 * copies of rising age, refreshed only after enough play, and a start that cannot read the save
 * goes through them from the youngest. The later tests cover deletion, the save loop, the install
 * check, cloud loads and exports.
 */
#include "data/state/save/SaveFile.h"

#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "data/DataTest.h"
#include "data/GlobalData.h"
#include "data/state/DataHooks.h"
#include "data/state/save/SaveCodec.h"
#include "data/state/user/UserExtensions.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/routines/Routines.h"

namespace {

class SaveFileTest : public DataTest {
protected:
    // The save and its copy both begin with 1 jewel.
    SaveFileTest() {
        Define("START_JEWEL", 1);
        Start();
        // Expiring the copy makes the save at the restart refresh it as well, so that both files
        // hold the same document.
        SaveFile::Current().ExpireCopy();
        Restart();
        // From here on a new game begins with 0 jewels. A later count of 0 therefore means that
        // everything was lost, and 1 that the save or a copy was found.
        Define("START_JEWEL", 0);
    }

    static void SaveWithJewels(int jewels) {
        User().jewel = jewels;
        Game().SaveData();
    }

    // Plays on for a while, stamped as the save loop stamps, and saves.
    void PlayAndSave(int minutes, int jewels) {
        // The clock alone is not enough: the engine has to take a step to notice the time, and the
        // stamp has to be made before the save that should contain it.
        device.Advance(minutes * kMinute);
        engine->Step();
        GameData_User_Extensions::StampOfflineTime(User(), Game().IntervalTime);
        SaveWithJewels(jewels);
    }

    int JewelsAtNextStart() {
        Relaunch();
        Start();
        return User().jewel;
    }

    // Opening the stream empties the file first, and the temporary closes it at the end of the
    // statement, so the damage is on disk when the next line runs.
    static void Damage(const std::filesystem::path& path) { std::ofstream(path) << "damaged"; }
    std::optional<std::string> Read(const char* name) const { return Files::Read(device.dataFolder / name); }
};

// A save that also refreshes the copy makes two writes of five steps; the fourth step of each is the rename.
constexpr int kStepsOfASave = 10;
// Counted from 0. A fault up to and including this step leaves the old save in place, and from the
// next step on the new one is already there.
constexpr int kRenameStep = 3;

TEST_F(SaveFileTest, AFailureOrAKillAtAnyStepLeavesTheOldOrTheNewDocument) {
    for (const bool isKill : {false, true}) {
        for (int faultyStep = 0; faultyStep < kStepsOfASave; ++faultyStep) {
            SCOPED_TRACE(testing::Message() << "kill " << isKill << ", step " << faultyStep);
            const int old = User().jewel;
            int step = 0;
            Files::Current().allowStep = [&](Files::Step) {
                // The counter runs on past the faulty step, so exactly one step fails and any
                // later ones are allowed.
                if (step++ != faultyStep) return true;
                if (isKill) std::raise(SIGKILL);
                return false;
            };
            // Without this the save would write one file only, and steps 5 to 9 would not be
            // reached.
            SaveFile::Current().ExpireCopy();
            if (isKill) {
                // The statement runs in a child process, so the kill and the new jewel count in
                // memory stay there. Only what the child left on disk reaches this test.
                EXPECT_EXIT(SaveWithJewels(old + 1), testing::KilledBySignal(SIGKILL), "");
            } else {
                SaveWithJewels(old + 1);
                // Shows that the faulty step really took place, so the number of steps above
                // cannot be set too high unnoticed.
                EXPECT_GT(step, faultyStep);
            }
            const auto copy = Read("key_user.bak");
            // The copy may be the old or the new one, but it has to be whole after a fault at any
            // step.
            EXPECT_TRUE(copy && SaveCodec::Decode(*copy));
            EXPECT_EQ(JewelsAtNextStart(), faultyStep > kRenameStep ? old + 1 : old);
            EXPECT_FALSE(Read("key_user.bin.unreadable-1"));
        }
    }
}

TEST_F(SaveFileTest, ADiskThatFillsMidWriteKeepsTheOldSaveAndIsReportedOnce) {
    const auto saveThriceOnAFullDisk = [] {
        const rlimit room{1000, 1000};
        // Going over the size limit raises this signal, which would end the process. When it is
        // ignored, the write returns an error instead, as on a full disk.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &room);
        for (int jewels : {2, 3, 4}) SaveWithJewels(jewels);
        // Leaves at once without the usual clean-up at exit, which might write more. The limit
        // ends with this child process.
        std::_Exit(0);
    };
    // The pattern spans the whole error output, so three failed saves may print one line between
    // them.
    EXPECT_EXIT(saveThriceOnAFullDisk(), testing::ExitedWithCode(0), "^Cannot write [^\n]*key_user.bin: [^\n]*\n$");
    EXPECT_FALSE(Read("key_user.bin.tmp"));
    EXPECT_EQ(JewelsAtNextStart(), 1);
}

TEST_F(SaveFileTest, AnUnreadableSaveIsSetAsideAndTheGameGoesOnFromTheYoungestCopyThatReads) {
    PlayAndSave(SaveFile::kCopyIntervalMinutes, 2);
    PlayAndSave(SaveFile::kCopyIntervalMinutes, 3);
    // No time has passed since the save before, so the copy still holds 3 and the fourth jewel is
    // lost with the damaged file.
    SaveWithJewels(4);
    Damage(SaveFile::Path());
    EXPECT_EQ(JewelsAtNextStart(), 3);
    auto recovery = SaveFile::Current().TakeRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_EQ(recovery->copy, 0);
    EXPECT_THAT(recovery->keptAside, testing::ElementsAre(device.dataFolder / "key_user.bin.unreadable-1"));
    EXPECT_FALSE(SaveFile::Current().TakeRecovery()) << "told once";

    // The older copy took the younger one's first document, and was left alone by the second.
    Damage(SaveFile::Path());
    Damage(SaveFile::CopyPath(0));
    EXPECT_EQ(JewelsAtNextStart(), 2);
    EXPECT_EQ(SaveFile::Current().TakeRecovery()->copy, 1);

    // With nothing readable left, the game starts anew at 0, names no copy as its source, and
    // still keeps all the damaged files.
    for (int copy = 0; copy < SaveFile::kCopyCount; ++copy) Damage(SaveFile::CopyPath(copy));
    Damage(SaveFile::Path());
    EXPECT_EQ(JewelsAtNextStart(), 0);
    recovery = SaveFile::Current().TakeRecovery();
    ASSERT_TRUE(recovery);
    EXPECT_FALSE(recovery->copy);
    EXPECT_EQ(recovery->keptAside.size(), 1u + SaveFile::kCopyCount);
    // The number at the end rises each time, so a file set aside earlier is not overwritten by the
    // next one.
    for (const char* name : {"key_user.bin.unreadable-1", "key_user.bin.unreadable-2", "key_user.bin.unreadable-3",
                             "key_user.bak.unreadable-1", "key_user.day.bak.unreadable-1"}) {
        EXPECT_EQ(Read(name), "damaged") << name;
    }
}

TEST_F(SaveFileTest, ADocumentWithoutAGameNeverTakesTheCopysPlace) {
    // The second text is a full document whose opening flag is turned from true to false. The edit
    // counts on that value starting at index 11, so another first field would need another
    // position.
    for (const std::string& empty : {std::string("{}"), Game().SaveToCloudJson().replace(11, 4, "false")}) {
        // Written in the ordinary way, so the file itself is readable, and only its content shows
        // that there is no game in it.
        ASSERT_TRUE(GameData::SaveFileJson(GameData::KEY_USER, empty)) << empty.substr(0, 20);
        EXPECT_EQ(JewelsAtNextStart(), 1);
        EXPECT_EQ(SaveFile::Current().TakeRecovery()->copy, 0);
    }
}

TEST_F(SaveFileTest, CopiesAreKeptByAgeSoThatNoBadDocumentReachesThemAll) {
    // Most of a day of play, three minutes at a time, each stretch earning a jewel.
    constexpr int kHoursPlayed = 23;
    int jewels = User().jewel;
    for (int minutes = 0; minutes < kHoursPlayed * 60; minutes += SaveFile::kCopyIntervalMinutes) {
        PlayAndSave(SaveFile::kCopyIntervalMinutes, ++jewels);
    }
    const auto ageOf = [&](int copy) {
        // Puts the copy's document in the place of the save and starts from it. Each stretch
        // earned one jewel, so the jewels missing are the copy's age in stretches.
        DataManager::NewGameData();
        const auto bytes = Read(SaveFile::CopyPath(copy).filename().c_str());
        EXPECT_TRUE(bytes && GameData::LoadFromCloud(*SaveCodec::Decode(*bytes)));
        Relaunch();
        Start();
        return jewels - User().jewel;
    };
    std::vector<int> ages;
    for (int copy = 0; copy < SaveFile::kCopyCount; ++copy) ages.push_back(ageOf(copy));
    // Ages in stretches of three minutes: each copy is older than the one before it, and the oldest still holds the
    // document of the first minutes.
    EXPECT_LE(ages[0], 1);
    // Both conditions together ask for strictly rising ages, so two copies of the same document
    // would fail.
    EXPECT_TRUE(std::ranges::is_sorted(ages, std::less_equal<>()) && std::ranges::adjacent_find(ages) == ages.end())
        << testing::PrintToString(ages);
    // With three minutes a stretch, 23 hours make 460 of them, and the oldest copy has to lie at
    // least 440 back.
    EXPECT_GE(ages[3], (kHoursPlayed - 1) * 60 / SaveFile::kCopyIntervalMinutes) << testing::PrintToString(ages);
}

TEST_F(SaveFileTest, ACrashLoopLeavesEveryCopyAsItWas) {
    PlayAndSave(SaveFile::kCopyIntervalMinutes, 2);
    std::vector<std::optional<std::string>> copies;
    for (int copy = 0; copy < SaveFile::kCopyCount; ++copy)
        copies.push_back(Read(SaveFile::CopyPath(copy).filename().c_str()));
    // Each launch saves what it loaded, and is killed before it has played long enough to be trusted.
    for (int launch = 0; launch < 20; ++launch) {
        Relaunch();
        Start();
        // Each launch stops a minute short of the interval. Twenty of them add up to far more, so
        // the copies stay as they are only if play time is counted anew for each launch.
        PlayAndSave(SaveFile::kCopyIntervalMinutes - 1, 100 + launch);
    }
    for (int copy = 0; copy < SaveFile::kCopyCount; ++copy) {
        EXPECT_EQ(Read(SaveFile::CopyPath(copy).filename().c_str()), copies[copy]) << copy;
    }
}

// A copy moved on unchanged is not parsed again, but one that changed on disk since it was written is.
TEST_F(SaveFileTest, ACopyDamagedAfterItWasWrittenIsNotMovedOn) {
    PlayAndSave(SaveFile::kCopyIntervalMinutes, 2);
    const auto firstCopy = Read(SaveFile::CopyPath(1).filename().c_str());
    // If the copy were missing, the comparisons below would hold between two absent files and
    // prove nothing.
    ASSERT_TRUE(firstCopy);
    Damage(SaveFile::CopyPath(0));
    // The refresh would move copy 0 into copy 1, but copy 0 is now damaged. Copy 1 has to keep its
    // good document, which is also passed on to copy 2.
    PlayAndSave(SaveFile::kCopyIntervalMinutes, 3);
    EXPECT_EQ(Read(SaveFile::CopyPath(1).filename().c_str()), firstCopy);
    EXPECT_EQ(Read(SaveFile::CopyPath(2).filename().c_str()), firstCopy);
    EXPECT_EQ(JewelsAtNextStart(), 3);
}

TEST_F(SaveFileTest, ADocumentThatWouldNotLoadNeverReachesTheCopy) {
    // A time this large can be written but not loaded again. As the copy is due, only a check of
    // the document itself can keep it out.
    User().playTime.Ticks = INT64_MAX;
    SaveFile::Current().ExpireCopy();
    SaveWithJewels(2);
    EXPECT_EQ(JewelsAtNextStart(), 1);
}

TEST_F(SaveFileTest, DeletingTakesTheCopyAndThePrologueButKeepsTheInstallId) {
    const std::string guid = GlobalData::Guid();
    Preferences::SetInt("Prologue", 1);
    DataManager::DestoryGameData();
    EXPECT_FALSE(User().isStart);
    // A copy left behind would bring back the 1 jewel, so 0 shows that it went with the save.
    EXPECT_EQ(JewelsAtNextStart(), 0);
    EXPECT_FALSE(Preferences::HasKey("Prologue"));
    EXPECT_EQ(GlobalData::Guid(), guid);
}

TEST_F(SaveFileTest, RequestsShareOneLoopThatStampsAndSavesEveryFiveSeconds) {
    DataManager::SaveData(1);
    DataManager::SaveData(1);
    // The second request joins the loop that is already running instead of starting another.
    EXPECT_EQ(Routines::Count(), 1);
    EXPECT_EQ(User().offlineTime.Ticks, 0);

    engine->RunFor(2);
    User().jewel = 2;
    // The loop saves after 1 second and again after 6. At 6.5 seconds the last stamp is therefore
    // half a second old, and the second save holds the 2 jewels.
    engine->RunFor(4.5f);
    EXPECT_NEAR((UtilTime::Now() - User().offlineTime).TotalSeconds(), 0.5, 0.1);

    // The lock stops the loop from writing, so the third jewel is missing at the next start
    // although two more saves would have been due.
    Game().IsLockSaveData = true;
    User().jewel = 3;
    engine->RunFor(10);
    EXPECT_EQ(JewelsAtNextStart(), 2);
}

TEST_F(SaveFileTest, ASaveOfAnotherInstallIsRefusedUntouched) {
    ASSERT_TRUE(GlobalData::Data().Set("IsGuidCheck", "true"));
    ASSERT_EQ(Start(), eDataResult::Success);
    EXPECT_EQ(User().guid, GlobalData::Guid());

    GlobalData::SetGuid("another install");
    const auto before = Read("key_user.bin");
    // A day goes by so that a save rewritten on the way would differ from the one read above.
    Pass(kDay);
    EXPECT_EQ(Start(), eDataResult::NotEqualsGUI);
    EXPECT_EQ(Read("key_user.bin"), before);
}

TEST_F(SaveFileTest, ACloudLoadReplacesEverythingOrNothing) {
    User().guid = "from the cloud";
    User().jewel = 50;
    const std::string cloud = Game().SaveToCloudJson();
    SaveWithJewels(2);
    // With ordinary saves locked, a change to the file can come only from the cloud load.
    Game().IsLockSaveData = true;
    const std::string guid = GlobalData::Guid();
    const auto file = Read("key_user.bin");
    const auto load = [](std::string text) {
        // The hook keeps its own copy of the text, as it is called after the argument of this
        // function could be gone.
        DataHooks::Current().GetCloudText = [text](std::string_view) { return text; };
        return Game().InitializeCloudLoad();
    };

    // Nothing at all, a document without a game, and one cut off in the middle: each has to leave
    // memory, file and install id as they were.
    for (const std::string& broken : {std::string(), std::string("{}"), cloud.substr(0, cloud.size() / 2)}) {
        EXPECT_FALSE(load(broken));
        EXPECT_EQ(User().jewel, 2);
        EXPECT_EQ(Read("key_user.bin"), file);
        EXPECT_EQ(GlobalData::Guid(), guid);
    }
    // A failed load leaves the stamp a day back, while the successful one below sets it to the
    // present.
    EXPECT_EQ(GlobalData::CloudLoadTime(), UtilTime::Now().AddDays(-1));

    EXPECT_TRUE(load(cloud));
    EXPECT_EQ(GlobalData::Guid(), "from the cloud");
    EXPECT_EQ(GlobalData::CloudLoadTime(), UtilTime::Now());
    EXPECT_EQ(JewelsAtNextStart(), 50);
}

TEST_F(SaveFileTest, AnExportedDocumentCanBePutBackInTheSavesPlace) {
    // The export goes to a folder below the data folder, so that Read and LoadFileJson can find it
    // by a relative name.
    device.assetFolder = device.dataFolder / "export";
    // Keeps the 50 jewels out of the save itself, so that they can come back only through the
    // export.
    Game().IsLockSaveData = true;
    User().jewel = 50;
    ASSERT_TRUE(Game().SaveExport());
    EXPECT_THAT(Read("export/key_user.bin").value(), testing::HasSubstr(Game().GetFileJsonExport()));
    const std::string json = GameData::LoadFileJson("export/key_user").value();

    // Without its opening brace the text is no document, and the refusal has to leave the save
    // with its 1 jewel.
    EXPECT_FALSE(GameData::LoadFromCloud(json.substr(1)));
    EXPECT_EQ(JewelsAtNextStart(), 1);
    EXPECT_TRUE(GameData::LoadFromCloud(json));
    EXPECT_EQ(JewelsAtNextStart(), 50);
    GameData::DeleteData(GameData::KEY_USER);
    EXPECT_EQ(JewelsAtNextStart(), 0);
}

}  // namespace
