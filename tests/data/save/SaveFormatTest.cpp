/*
 * Pins the save format at three levels: the names and order of the JSON document's top-level keys,
 * the exact bytes of the container that SaveCodec puts around a text, and a late game that is
 * saved, relaunched and loaded. TopLevelKeys scans the raw text instead of parsing it, so the
 * order in which the keys were written stays visible.
 */
#include "data/DataTest.h"
#include "data/LateGame.h"
#include "data/state/save/SaveCodec.h"

namespace {

using namespace std::string_literals;
using SaveFormatTest = DataTest;

// Saves on players' devices are written with these keys.
constexpr auto kDocumentKeys =
    "isStart guid versionCode level exp gold bestGold exp_inf gold_inf bestGold_inf jewel medal helmetCoin "
    "weaponCoin raidTicket raidJewel raidColdJewel raidPoisionJewel raidFireJewel equipBoxNormal equipBoxHigh "
    "skillBook goldTicket_02H goldTicket_12H goldTicket_24H raidTicketMaxCount diceNumber diceCount rune stoneList "
    "bossChallengeTicket offlineSecondAdventure bonusOfflineSecond skipFactoryUpgrade skipAdsAll skipAdsFairy "
    "skipAdsDayPass unlimitGear localTimeOffset piece highPiece mp maxOfflineSecond skillDrawCount mineJewel "
    "discoveryMergeItemStep normalItemDrawCount highItemDrawCount offlineRewardCount startTime remainDay playTime "
    "vacationCount accrueMedal accrueJewel bestFactoryLinePower bestFactoryLinePower_inf adBoosterCount "
    "boosterCount isTerms cloudSaveTime touchBoosterSecond boosterSecond stageData optionData questData "
    "worldDataList factoryLinePurchaseClassType factoryLineDataList itemDataList skinCostumeDataList "
    "skinItemDataList skillSlotDataList skillDataList relicDataList adventureItemDataList tutorialDataList "
    "gearDataList shopGearList mysteryGearList gearBoosterDataList trainingDataAtk trainingDataHp trainingDataGold "
    "trainingDataStone trainingDataProductSpeed bossChallengeList trainingDataMedal trainingDataWave "
    "trainingDataAtackSpeed trainingDataJewel mergeSlotList mergeItemList autoCreateData autoMergeData "
    "RangeMergeWidth RangeMergeHeight offlineTime mineJewelDataTime shopDailyTime gearDailyTime superMergeTime "
    "relicDailyTime relicDailyRefreshCount shopDailyList shopRaidList shopItemBoxList shopStaticPackageList "
    "shopFloatingPackageList shopJewelPackageList shopAdsSkipPackageList ShopADItemDataList shopHeroPackageDataList "
    "shopRaidTicketPackageList shopRaidPackageDataList shopBossChallengeTicketPackageList "
    "shopBossChallengeRelicBoxPackageList shopGoldGearPackageDataList shopHeroPassPackageDataList "
    "shopRelicPackageList dailyGearList leaguePackageList HeroLeaguePackageList dailyRelicData rvWatchCount "
    "accrueRVWatchCount rvRewardCount isShowMergeBonus isShowBooster boosterGold boosterProduct fairyBoosterMp "
    "fairyBoosterAtk currentTutorialState currentGuideNumber vacationTravelCount packageBonus systemLanguage "
    "raidIndex raidDataList raidTicketUserTime raidTicket1PurchaseCount raidTicket2PurchaseCount VacationPackage "
    "VacaationPackageFreeCount bossChallengeTicketAdsCount bossChallengeTicketBuyCount PassSeason HeroPass "
    "pvpTicket pvpTicketMaxCount pvpADTicket pvpScore pvpMaxScore pvpAIScore pvpTotalScore pvpTotalScoreAdd pvpWins "
    "pvpLoses pvpAIWins pvpTotalWins pvpTotalLoses todayLeaguePack pvpAIFactoryPower pvpNickname pvpAINickname "
    "pvpPickHero pvpAIHero passDataList PvPTeamSet PvPChange latestTime offlineRewardDue isPlayedUntaught ";

// Puts a space after each key, the last included, which is why kDocumentKeys ends in one. Strings
// are not tracked, so the text must be compact and its string values must hold no braces, and no
// colons at depth one.
std::string TopLevelKeys(std::string_view json) {
    std::string keys;
    int depth = 0;
    for (size_t i = 0; i < json.size(); ++i) {
        if (json[i] == '{') ++depth;
        if (json[i] == '}') --depth;
        if (json[i] != ':' || depth != 1) continue;
        // In {"mp":5} the colon is at 5, so the search back from 3 skips the closing quote and
        // finds the opening one at 1. The key starts at 2 and is 5 - 1 - 2 = 2 long.
        const size_t start = json.rfind('"', i - 2) + 1;
        keys += std::string(json.substr(start, i - 1 - start)) + ' ';
    }
    return keys;
}

TEST_F(SaveFormatTest, TheDocumentKeepsItsKeysAndTheirOrder) {
    EXPECT_EQ(TopLevelKeys(Game().SaveToCloudJson()), kDocumentKeys);
}

// The key repeats over the units and is combined by XOR: D55C with '2' (0032) gives D56E. An ASCII
// key leaves a surrogate's top bits alone, so the pair stays a pair and takes four bytes. The s
// suffix keeps the zero bytes, at the first of which a plain literal would end.
TEST_F(SaveFormatTest, TheContainerCountsAndScramblesUtf16Units) {
    // 1, U+D55C, the pair D83D DE00, and A; under "123": 0000, D56E, D80E DE31 (U+13A31), 0073.
    const std::string bytes =
        "\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00"
        "\x0f\x01\x00\x00\x00\x05\x00\x00\x00\x03"
        "\x00\xed\x95\xae\xf0\x93\xa8\xb1\x73\x0b"s;
    EXPECT_EQ(SaveCodec::Encode("1한😀A", "123"), bytes);
    EXPECT_EQ(SaveCodec::Decode(bytes, "123"), "1한😀A");

    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_EQ(SaveCodec::Decode(bytes.substr(0, size), "123"), std::nullopt) << size;
    }
    // Offsets 22 and 25 are the lowest and highest bytes of the count, 5 units here, so damage
    // there asks for far more text than follows. Offset 29 is inside a three-byte character, which
    // 7f cannot continue.
    for (const size_t offset : {0, 17, 22, 25, 26, 29}) {
        std::string damaged = bytes;
        damaged[offset] = '\x7f';
        EXPECT_EQ(SaveCodec::Decode(damaged, "123"), std::nullopt) << offset;
    }
}

TEST_F(SaveFormatTest, ALateGameSurvivesTheRoundTripWhole) {
    StartLateGame();
    User().pvpAINickname = "\"😀\\𠮷";
    // Too large for a signed 64-bit integer and not exact as a double, so a path through either
    // would change it.
    User().medal = UINT64_MAX - 1;
    const std::string json = Game().SaveToCloudJson();
    Game().SaveData();

    Relaunch();
    DataManager::Instance()->InitializeTableData();
    Game().LoadData();
    // The names are checked against literals because two equal JSON texts could both carry the
    // same loss.
    EXPECT_EQ(User().pvpNickname, "황동의 공장장");
    EXPECT_EQ(User().pvpAINickname, "\"😀\\𠮷");
    EXPECT_EQ(Game().SaveToCloudJson(), json);
}

}  // namespace
