// The whole game on saves that went wrong: real saves changed as the data layer's fuzzer changes them, and the files
// that kills at random moments of play leave behind. Each start plays on, or goes on from a copy and says so.
#include <unistd.h>

#include <fstream>

#include "app/GameTest.h"
#include "data/SaveMutations.h"
#include "data/state/save/SaveCodec.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace fs = std::filesystem;

namespace {

class SaveResilienceTest : public GameTest {
protected:
    SaveResilienceTest() {
        std::string pattern = (fs::temp_directory_path() / "brassmoor-saves-XXXXXX").string();
        root = mkdtemp(pattern.data());
    }
    ~SaveResilienceTest() override {
        Quit();
        fs::remove_all(root);
    }

    // Starts the game on a folder of its own holding these files, draws now and then and plays a minute.
    void PlayOn(const fs::path& folder) {
        Quit();
        options.dataFolder = folder.string();
        constexpr int kDraws = 3;
        Play("start");
        told = UIPopupManager::Instance()->IsPopup<UIAlertPopup>();
        for (int draw = 0; draw < kDraws; ++draw) {
            Game().Draw();
            Play("wait 20");
        }
    }

    fs::path NewFolder(const std::string& name) {
        const fs::path folder = root / name;
        fs::create_directories(folder);
        return folder;
    }

    fs::path root;
    bool told = false;  // The last start opened the notice about the save.
};

TEST_F(SaveResilienceTest, TheFuzzersFindsAllStartAndPlay) {
    Play("start");
    const auto saves = SaveMutations::RealSaves();
    std::vector<SaveMutations::Document> finds = {saves.front(), saves[1], saves.back()};
    // A spread of the single changes to the late game, and to the oldest version.
    constexpr std::size_t kSpread = 97;
    for (const auto* save : {&saves[1], &saves[2]}) {
        const auto changes = SaveMutations::Changes(save->json);
        for (std::size_t i = 0; i < changes.size(); i += kSpread) finds.push_back(changes[i]);
    }
    for (std::size_t i = 0; i < finds.size(); ++i) {
        SCOPED_TRACE(finds[i].what);
        const fs::path folder = NewFolder("find-" + std::to_string(i));
        ASSERT_TRUE(Files::Current().Write(folder / "key_user.bin", SaveCodec::Encode(finds[i].json)));
        PlayOn(folder);
        EXPECT_TRUE(User().isStart);
        for (const int count : {User().jewel, User().piece, User().helmetCoin, User().weaponCoin, User().raidTicket,
                                User().skillBook, User().rune, User().mp}) {
            EXPECT_GE(count, 0);
        }
        // Without a copy beside it, a refused save begins a new game, and the notice says so.
        EXPECT_EQ(fs::exists(folder / "key_user.bin.unreadable-1"), told);
    }
}

TEST_F(SaveResilienceTest, AHundredKillsDuringPlayEachLeaveAGameThatGoesOn) {
    const fs::path played = NewFolder("played");
    options.dataFolder = played.string();
    Play("start");
    // Takes the folder as a kill at that moment would leave it, at a hundred moments of an hour of play.
    constexpr int kKills = 100;
    RandomSource random(7);
    std::vector<std::pair<fs::path, int>> kills;
    for (int kill = 0; kill < kKills; ++kill) {
        Play(fmt::format("bot {}", 5 + random.Next() % 60));
        const fs::path snapshot = root / fmt::format("kill-{}", kill);
        fs::copy(played, snapshot, fs::copy_options::recursive);
        kills.emplace_back(snapshot, User().stageData.bestStage);
    }
    for (const auto& [snapshot, bestStage] : kills) {
        SCOPED_TRACE(snapshot.filename().string());
        Quit();
        options.dataFolder = snapshot.string();
        Play("start");
        EXPECT_TRUE(User().isStart);
        // At most the stretch since the last save is lost.
        EXPECT_GE(User().stageData.bestStage, std::min(bestStage, 2));
        EXPECT_FALSE(fs::exists(snapshot / "key_user.bin.unreadable-1"));
    }
}

TEST_F(SaveResilienceTest, WhenTheSaveAndItsYoungestCopyAreDamagedThePlayerIsToldWhichCopyIsUsed) {
    const fs::path folder = NewFolder("damaged");
    options.dataFolder = folder.string();
    Play("start\n console Stage 30\n wait 400");
    const int bestStage = User().stageData.bestStage;
    Quit();
    for (const char* name : {"key_user.bin", "key_user.bak"}) {
        ASSERT_TRUE(fs::exists(folder / name));
        std::ofstream(folder / name) << "damaged";
    }
    Play("start\n until UIAlertPopup");
    const std::string text = Play("tree");
    EXPECT_THAT(text, testing::HasSubstr("key_user.10min.bak"));
    EXPECT_THAT(text, testing::HasSubstr((folder / "key_user.bin.unreadable-1").string()));
    EXPECT_THAT(text, testing::HasSubstr((folder / "key_user.bak.unreadable-1").string()));
    EXPECT_EQ(User().stageData.bestStage, bestStage);
}

}  // namespace
