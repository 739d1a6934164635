/*
 * Sends events through LogManager in a running game and reads back, with SentEvents and SentNames,
 * what reached the local journal. The fixture starts a game for each of its tests and takes event
 * keys from the loaded table, so the tests rest on the kinds of rows there are and not on fixed
 * names. Journal checks look at the newest entries, as starting the game may have sent events of
 * its own. The digit code at the end is a plain function and is tested without a game.
 */
#include "Journal.h"
#include "app/GameTest.h"
#include "data/GlobalData.h"
#include "flow/services/analytics/LogManager.h"

using testing::ElementsAre;

namespace {

class AnalyticsTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    // The table must hold a row of the wanted kind, since the result of First is dereferenced at
    // once.
    static std::string KeyOfRow(bool isDefaultParam) {
        const auto& rows = DataManager::Instance()->TableLogEventDictionary;
        return rows.First([&](const TableLogEventData& row) { return row.isDefaultParam == isDefaultParam; })->Key;
    }
};

TEST_F(AnalyticsTest, NumbersJoinTheNameAndDefaultsComeFirst) {
    const std::string key = KeyOfRow(true);
    User().stageData.bestStage = 17;
    // Numbers are padded to two digits, so 3 becomes "_03" while 123 stays whole. Of the thirteen
    // parameters twelve come from the defaults, and the event's own follows them.
    LogManager::SetEvent(LogData::Create(key).SetNumber({3, 123}).SetParametor({{"Class", 2}}));
    const EventJournal::Entry& sent = SentEvents().back();
    EXPECT_EQ(sent.name, key + "_03_123");
    ASSERT_EQ(sent.parameters.size(), 13u);
    EXPECT_EQ(sent.parameters.front(), LogParameter("BestStage", "17"));
    EXPECT_EQ(sent.parameters.back(), LogParameter("Class", "2"));
}

TEST_F(AnalyticsTest, NothingIsSentWithoutARowOrInTestMode) {
    const size_t before = SentEvents().size();
    LogManager::SetEvent(LogData::Create("Unlisted"));
    GlobalData::Data().IsTestMode = true;
    // This key is in the table, so only the test mode can hold the event back.
    LogManager::SetEvent(LogData::Create(KeyOfRow(false)));
    EXPECT_EQ(SentEvents().size(), before);
}

TEST_F(AnalyticsTest, JewelSpendingIsAlsoSummedUp) {
    LogManager::SetEventPurchaseJewel(LogData::Create("Purchase_Gem_Skin").SetNumber({1}), 300);
    EXPECT_THAT(SentNames("Purchase"), ElementsAre("Purchase_Gem_Skin_01", "Purchase_Gem_AllUse"));
    const LogParameter price("JewelProductPrice", "300");
    // The event itself is sent first and the sum after it, hence the last but one entry here and
    // the last one below. The sum also names the event it came from.
    EXPECT_EQ(SentEvents().end()[-2].parameters.back(), price);
    EXPECT_EQ(SentEvents().back().parameters.back(), price);
    EXPECT_EQ(SentEvents().back().parameters.end()[-2], LogParameter("JewelProductType", "Purchase_Gem_Skin_01"));
}

TEST_F(AnalyticsTest, TheLocalJournalDoesNotGrowForEver) {
    // The loop sends one event more than the journal holds, so at least one old entry has to go.
    for (size_t i = 0; i <= EventJournal::kCapacity; ++i) LogManager::SetEvent(LogData::Create(KeyOfRow(false)));
    EXPECT_EQ(SentEvents().size(), EventJournal::kCapacity);
}

// The count of digits stands in the millions, above what is kept of the value: 12,345 has five
// digits and gives 5,012,345. Nine digits do not fit, so 123,456,789 keeps 123,456 and gives
// 9,123,456. Zero counts as no digits.
TEST(MagnitudeCodeTest, CountsDigitsAndKeepsTheLeadingGroups) {
    for (const auto& [value, code] : {std::pair{0, 0},
                                      {7, 1'000'007},
                                      {999, 3'000'999},
                                      {1000, 4'001'000},
                                      {12'345, 5'012'345},
                                      {123'456'789, 9'123'456}}) {
        EXPECT_EQ(LogManager::GetMagnitudeCode(value), code) << value;
    }
}

}  // namespace
