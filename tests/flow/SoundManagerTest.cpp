/*
 * Plays sounds through the static SoundManager into a recording audio output and checks what
 * arrives there. The fixture connects the recorder before a test body runs; the tests then make
 * requests, let engine time pass where a sound has to end or a delay has to run out, and read the
 * recorded names and volumes. Music and effects go into one list, so a repeated name means that
 * the clip was started again.
 */
#include "flow/SoundManager.h"

#include <gmock/gmock.h>

#include "content/ContentTest.h"
#include "data/tables/TableDocument.h"
#include "engine/audio/Audio.h"

using testing::ElementsAre;

namespace {
struct Recorder final : AudioOutput {
    void PlayEffect(const AudioClip& clip, float volume) override {
        played.push_back(clip.name);
        effectVolume = volume;
    }
    void StopEffects() override {}
    void PlayMusic(const AudioClip* clip, bool) override {
        // A null clip leaves no entry, so the list holds only what was started.
        if (clip) played.push_back(clip->name);
    }
    void AdjustMusic(float volume, float) override { musicVolume = volume; }
    void SetPaused(bool) override {}
    // Reports a move once and clears it, so one change of device cannot restart the music on every
    // poll.
    bool FollowDevice() override { return std::exchange(hasMoved, false); }

    std::vector<std::string> played;
    // Below any real volume, so that an output that was told nothing is not taken for a muted one,
    // which gets 0.
    float musicVolume = -1;
    float effectVolume = -1;
    bool hasMoved = false;
};

class SoundManagerTest : public ContentTest {
protected:
    SoundManagerTest() { Audio::Current().Connect(std::move(owned)); }

    std::unique_ptr<Recorder> owned = std::make_unique<Recorder>();
    // Refers to the object and not to the pointer, so it stays usable after the constructor has
    // moved the pointer away. It must be declared after it, as members are initialised in order of
    // declaration.
    Recorder& output = *owned;
};
}  // namespace

TEST_F(SoundManagerTest, MusicAskedForWhileMutedIsHeardOnUnmutingAndRestartsOnlyOnANewDevice) {
    SoundManager::SetBGMMute(true);
    SoundManager::OnPlay("BGMMain1");
    EXPECT_EQ(output.musicVolume, 0);
    SoundManager::SetBGMMute(false);
    // The piece already runs silently, so this second request must not add a second entry.
    SoundManager::OnPlay("BGMMain1");
    EXPECT_GT(output.musicVolume, 0);
    EXPECT_THAT(output.played, ElementsAre("BGMMain1"));

    output.hasMoved = true;
    engine.RunFor(2);
    EXPECT_THAT(output.played, ElementsAre("BGMMain1", "BGMMain1"));
}

TEST_F(SoundManagerTest, ALimitedEffectWaitsForItsCopiesToEndAndMutedRequestsDoNotCount) {
    const TableSoundData& row = *DataManager::GetTableSoundData("SFXReward1");
    SoundManager::SetSFXMute(true);
    SoundManager::OnPlay(row.Key);
    SoundManager::SetSFXMute(false);
    // With a limit of 3, say, these 8 requests must leave 3 entries. Had the muted request taken a
    // place, there would be only 2.
    for (int i = 0; i < row.limit + 5; ++i) SoundManager::OnPlay(row.Key);
    EXPECT_EQ(std::ssize(output.played), row.limit);

    engine.RunFor(1);
    SoundManager::OnPlay(row.Key);
    EXPECT_EQ(std::ssize(output.played), row.limit + 1);
}

TEST_F(SoundManagerTest, TheLatestRequestForMusicWinsOverADelayedOrStoppedOne) {
    SoundManager::OnPlay("BGMMain1");
    SoundManager::OnPlay("BGMMain2", 1);
    SoundManager::OnPlay("BGMMain1");
    // Runs past the delay of 1, so a BGMMain2 that was still pending would show up in the list.
    engine.RunFor(2);
    EXPECT_THAT(output.played, ElementsAre("BGMMain1", "BGMMain1"));
}

TEST_F(SoundManagerTest, ARotationPicksAgainAfterEachPieceUntilItIsStopped) {
    SoundManager::OnBGMRandomPlay({"BGMMain1", "BGMMain2"});
    // The length is read anew in each round because the pieces may differ in it. The bound of 20
    // ends the loop if no second piece comes.
    for (int i = 0; i < 20 && output.played.size() < 2; ++i) engine.RunFor(Audio::Current().Music()->seconds);
    EXPECT_THAT(output.played, testing::UnorderedElementsAre("BGMMain1", "BGMMain2"));

    const float seconds = Audio::Current().Music()->seconds;
    SoundManager::OnStopBGM();
    engine.RunFor(seconds + 1);
    EXPECT_EQ(SoundManager::GetBGMName(), "");
}

TEST_F(SoundManagerTest, TheToggleFollowsTheMusicAndVolumesReachTheOutput) {
    SoundManager::SetBGMMute(true);
    EXPECT_FALSE(SoundManager::OnToggleSound());
    SoundManager::SetBGMVolume(0.25f);
    SoundManager::SetSoundVolume(0.5f);
    SoundManager::OnPlay("SFXUI1");
    EXPECT_EQ(output.musicVolume, 0.25f);
    EXPECT_EQ(output.effectVolume, DataManager::GetTableSoundData("SFXUI1")->volum / 2);
    // The toggle has to run first: it mutes the effects that the second operand asks about.
    EXPECT_TRUE(SoundManager::OnToggleSound() && SoundManager::IsSoundEffectMute());
}

TEST_F(SoundManagerTest, AKeptSoundSharesTheLimitAndFollowsANewKeyAndTablesLoadedAnew) {
    SoundManager::Kept kept;
    const int limit = DataManager::GetTableSoundData("SFXAttack1")->limit;
    for (int i = 0; i < limit + 2; ++i) SoundManager::OnPlay("SFXAttack1", kept, {});
    SoundManager::OnPlay("SFXAttack1");
    EXPECT_EQ(std::ssize(output.played), limit);

    // The same kept object now gets another key. The refusing condition adds nothing and the next
    // one adds a single entry, hence limit + 1.
    SoundManager::OnPlay("SFXUI1", kept, [] { return false; });
    SoundManager::OnPlay("SFXUI1", kept, [] { return true; });
    EXPECT_EQ(std::ssize(output.played), limit + 1);
    EXPECT_EQ(output.played.back(), "SFXUI1");

    // The rows are made anew, and what was kept of the old ones is looked up again.
    DataManager::Instance()->InitializeTableData(TableDocument::FromFolder(device.AssetFolder() / "table_data"));
    SoundManager::OnPlay("SFXUI1", kept, {});
    EXPECT_EQ(std::ssize(output.played), limit + 2);
    EXPECT_EQ(output.played.back(), "SFXUI1");
}
