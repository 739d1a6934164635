// Damages a late-game save at random and starts the game on it. A run is repeatable; for other inputs, pass
// --gtest_random_seed=N.

#include "data/DataTest.h"
#include "data/LateGame.h"
#include "data/SaveMutations.h"
#include "data/state/save/SaveCodec.h"
#include "data/state/save/SaveFile.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Random.h"
#include "engine/serial/Archive.h"

namespace {

class SaveFuzzTest : public DataTest {
protected:
    SaveFuzzTest() {
        StartLateGame();
        json = Game().SaveToCloudJson();
    }

    size_t Below(size_t bound) { return random.Next() % bound; }

    template <class List>
    auto Pick(const List& list) {
        return list[Below(std::size(list))];
    }

    // Whatever loads must start, answer the questions that every start asks, and save as something that loads again.
    static bool TryToPlay(std::string_view text) {
        DataManager::NewGameData();
        // As the save file is read: a document that the tables cannot play is refused with the rest.
        auto document = SaveFile::ParseCloudText(text);
        if (!document) return false;
        User() = std::move(*document);
        Game().IsLockSaveData = true;
        Game().BringUp();

        using namespace GameData_User_Extensions;
        AddExp(User(), 1);
        AddMP(User(), UpdateOfflineRecoveryMp(User()));
        AddNormalPiece(User(), GetOfflinePiece(User()));
        IsOfflineReward(User());
        GetCurrentStageMonsterGold(User());
        User().bossChallengeTicket.GetTicket();
        Game().CurrentRaidData();
        StageDataExtensions::CanNextStage(User().stageData);

        UserData again;
        std::string error;
        EXPECT_TRUE(Archive::FromJson(Game().SaveToCloudJson(), again, &error)) << error;
        EXPECT_THAT(NegativeCounts(User()), testing::IsEmpty());
        return true;
    }

    // What a player would see below zero.
    static std::vector<std::string> NegativeCounts(const UserData& user) {
        std::vector<std::string> negative;
        const std::pair<const char*, int> counts[] = {{"jewel", user.jewel},
                                                      {"piece", user.piece},
                                                      {"highPiece", user.highPiece},
                                                      {"helmetCoin", user.helmetCoin},
                                                      {"weaponCoin", user.weaponCoin},
                                                      {"raidTicket", user.raidTicket},
                                                      {"skillBook", user.skillBook},
                                                      {"rune", user.rune},
                                                      {"mp", user.mp},
                                                      {"equipBoxNormal", user.equipBoxNormal},
                                                      {"goldTicket_02H", user.goldTicket_02H},
                                                      {"raidJewel", user.raidJewel},
                                                      {"pvpTicket", user.pvpTicket}};
        for (const auto& [name, count] : counts) {
            if (count < 0) negative.push_back(fmt::format("{} {}", name, count));
        }
        return negative;
    }

    // Replaces the value that follows a random key.
    void ReplaceAValue(std::string& text, std::string_view value) {
        const size_t start = text.find(':', Below(text.size() - 100)) + 1;
        size_t end = start;
        for (int depth = 0; depth > 0 || (text[end] != ',' && text[end] != '}'); ++end) {
            if (text[end] == '{' || text[end] == '[') ++depth;
            if (text[end] == '}' || text[end] == ']') --depth;
        }
        text.replace(start, end - start, value);
    }

    // Gives every integer field of one name the same value.
    static std::string WithField(std::string text, std::string_view name, std::string_view value) {
        const std::string key = fmt::format("\"{}\":", name);
        for (size_t at = text.find(key); at != text.npos; at = text.find(key, at)) {
            at += key.size();
            if (const size_t length = text.find_first_not_of("-0123456789", at) - at) text.replace(at, length, value);
        }
        return text;
    }

    std::vector<std::string> NumberFields() const {
        std::set<std::string> names;
        for (size_t colon = json.find(':'); colon != json.npos; colon = json.find(':', colon + 1)) {
            const size_t start = json.rfind('"', colon - 2) + 1;
            if (std::isdigit(json[colon + 1])) names.insert(json.substr(start, colon - 1 - start));
        }
        return {names.begin(), names.end()};
    }

    std::string json;
    RandomSource random{static_cast<uint64_t>(GTEST_FLAG_GET(random_seed))};
};

TEST_F(SaveFuzzTest, DamagedContainers) {
    const std::string sound = SaveCodec::Encode(json);
    for (int round = 0; round < 100; ++round) {
        std::string bytes = sound;
        const size_t at = Below(round % 2 ? 32 : bytes.size());
        switch (Below(4)) {
            case 0: bytes.resize(at); break;
            case 1: bytes[at] = static_cast<char>(random.Next()); break;
            case 2: bytes.replace(at, 4, "\xff\xff\xff\x7f"); break;
            default: bytes.erase(at, 1 + Below(8)); break;
        }
        const auto text = SaveCodec::Decode(bytes);
        if (!text) continue;
        EXPECT_EQ(SaveCodec::Encode(*text), bytes);
        TryToPlay(*text);
    }
}

TEST_F(SaveFuzzTest, ValuesOfTheWrongKind) {
    const std::string values[] = {"null",
                                  "true",
                                  "\"\"",
                                  "\"no such row\"",
                                  "\"\\ud800\"",
                                  "[]",
                                  "{}",
                                  "[{}]",
                                  "[null]",
                                  "0",
                                  "1e400",
                                  "3e38",
                                  "18446744073709551616",
                                  std::string(100'000, '[') + std::string(100'000, ']')};
    for (int round = 0; round < 100; ++round) {
        std::string text = json;
        ReplaceAValue(text, Pick(values));
        TryToPlay(text);
    }
}

TEST_F(SaveFuzzTest, NumbersOutOfRange) {
    const auto fields = NumberFields();
    const char* values[] = {"0", "-1", "999", "2147483647", "-2147483648"};
    int started = 0;
    for (int round = 0; round < 60; ++round) {
        std::string text = WithField(json, "versionCode", std::to_string(1 + Below(GameData::VersionCode)));
        std::string changes;
        for (int i = 0; i < 8; ++i) {
            const std::string field = Pick(fields);
            const char* value = Pick(values);
            text = WithField(text, field, value);
            changes += fmt::format("{}={} ", field, value);
        }
        SCOPED_TRACE(changes);
        started += TryToPlay(text);
    }
    EXPECT_GT(started, 0);
}

// Among these are what the fuzzer found: a huge stage stalled the start, and a huge time zone spoiled the next save.
TEST_F(SaveFuzzTest, DocumentsAtTheExtremes) {
    EXPECT_TRUE(TryToPlay(R"({"isStart":true})"));
    for (const char* field : {"level", "currentStage", "bestStage", "day", "raidIndex", "discoveryMergeItemStep"}) {
        for (const char* value : {"2147483647", "-2147483648"}) {
            EXPECT_TRUE(TryToPlay(WithField(json, field, value))) << field << '=' << value;
        }
    }
    for (const char* ticks : {"3155378975999999999", "-3155378975999999999"}) {
        std::string text = WithField(json, "Ticks", ticks);
        EXPECT_FALSE(TryToPlay(text));
        text.insert(text.find("localTimeOffset"), "no_");
        EXPECT_TRUE(TryToPlay(text));
    }
}

// Real saves changed one way at a time, as an edit or a slow corruption would: each is refused or plays. The older
// versions differ from the late game only in what the migration does, so they take the counts and lists alone.
TEST_F(SaveFuzzTest, EveryKeyCountAndListOfRealSavesChangedInTurn) {
    int played = 0;
    int refused = 0;
    for (const auto& save : SaveMutations::RealSaves()) {
        SCOPED_TRACE(save.what);
        ASSERT_TRUE(TryToPlay(save.json));
        const bool isOlder = save.what.find("version") != save.what.npos;
        for (const auto& change : SaveMutations::Changes(save.json, !isOlder)) {
            SCOPED_TRACE(change.what);
            (TryToPlay(change.json) ? played : refused)++;
        }
    }
    EXPECT_GT(played, 0);
    EXPECT_GT(refused, 0);
}

// A bit flipped anywhere in a late save's text: what still reads is refused by the checks or plays. Every bit of every
// byte takes some minutes, so a run flips those of every 251st byte unless BRASSMOOR_EVERY_BYTE is set.
TEST_F(SaveFuzzTest, EveryBitOfALateSave) {
    constexpr std::size_t kByteStride = 251;
    const std::size_t stride = std::getenv("BRASSMOOR_EVERY_BYTE") ? 1 : kByteStride;
    int started = 0;
    for (std::size_t at = Below(stride); at < json.size(); at += stride) {
        for (int bit = 0; bit < 8; ++bit) {
            std::string text = json;
            text[at] = static_cast<char>(text[at] ^ (1 << bit));
            SCOPED_TRACE(testing::Message() << "byte " << at << ", bit " << bit);
            started += TryToPlay(text);
        }
    }
    EXPECT_GT(started, 0);
}

}  // namespace
