// The saved document: everything the player owns or has done. Field names and their order are the save format.
// Rules, not callers, change the currencies: see user/UserExtensions.h. "Shown:" marks the figures that a screen may
// show, which docs/data.md lists with when each changes.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "bignum/Infinite.h"
#include "bignum/Vast.h"
#include "core/SerializeDateTime.h"
#include "core/SerializeTypes.h"
#include "data/enums/HeroEnums.h"
#include "data/enums/SystemLanguage.h"
#include "data/state/IGameData.h"
#include "data/state/booster/BoosterData.h"
#include "data/state/bosschallenge/BossChallengeTicket.h"
#include "data/state/quest/QuestData.h"
#include "data/state/world/StageData.h"

struct AutoMergeData;
struct BossChallengeData;
struct FactoryLineData;
struct GearBoosterData;
struct GearDailyData;
struct GearData;
struct ItemData;
struct LeaguePackageData;
struct MergeItemData;
struct MergeRewardStoneData;
struct MergeSlotData;
struct PackageInfoData;
struct PassData;
struct PvPTeamData;
struct RaidStageData;
struct RelicData;
struct ShopADItemData;
struct ShopAdsSkipPackageData;
struct ShopBossChallengeRelicBoxPackageData;
struct ShopBossChallengeTicketPackageData;
struct ShopDailyData;
struct ShopDailyGearData;
struct ShopDailyRelicData;
struct ShopFloatingPackageData;
struct ShopGoldGearPackageData;
struct ShopHeroPackageData;
struct ShopHeroPassPackageData;
struct ShopItemBoxData;
struct ShopJewelPackageData;
struct ShopRaidGoodData;
struct ShopRaidPackageData;
struct ShopRaidTicketPackageData;
struct ShopRelicPackageData;
struct ShopStaticPackageData;
struct SkillData;
struct SkillSlotData;
struct SkinData;
struct TrainingData;
struct TrainingJewelData;
struct TrainingProductSpeedData;
struct TrainingStoneData;
struct TutorialData;

struct OptionData final {
    bool isBGM = false;
    bool isSFX = false;
    bool isText = false;  // Damage numbers are shown.

    void Serialize(Archive& archive);
};

struct UserData final {
    // No pointer in a document is ever null.
    UserData();

    void Serialize(Archive& archive);

    bool isStart = false;  // The new-game values have been set.
    std::string guid;      // The install that owns this save.
    int versionCode = 0;

    int level = 0;  // Shown: the player's level, which the experience raises.
    Vast exp;       // These three are read only by the migration.
    Vast gold;
    Vast bestGold;
    Infinite exp_inf;       // Shown: towards the next level.
    Infinite gold_inf;      // Shown: gold held; a vacation sets it anew.
    Infinite bestGold_inf;  // Shown: the most gold held when a wave ended; raised only then, kept by a vacation.
    int jewel = 0;          // Shown: held.
    uint64_t medal = 0;     // Shown: held.
    int helmetCoin = 0;
    int weaponCoin = 0;

    int raidTicket = 0;
    int raidJewel = 0;
    int raidColdJewel = 0;
    int raidPoisionJewel = 0;
    int raidFireJewel = 0;

    int equipBoxNormal = 0;
    int equipBoxHigh = 0;
    int skillBook = 0;
    int goldTicket_02H = 0;
    int goldTicket_12H = 0;
    int goldTicket_24H = 0;
    int raidTicketMaxCount = 0;  // Added to the ticket cap.
    int diceNumber = 0;
    int diceCount = 0;  // Throws since the last six.
    int rune = 0;
    RecordList<MergeRewardStoneData> stoneList;  // Won, and not yet placed on the board.
    BossChallengeTicket bossChallengeTicket;

    float offlineSecondAdventure = 0;
    float bonusOfflineSecond = 0;
    int skipFactoryUpgrade = 0;
    bool skipAdsAll = false;
    bool skipAdsFairy = false;
    float skipAdsDayPass = 0;
    bool unlimitGear = false;

    SerializeDateTime localTimeOffset;  // A span: the time zone that the game clock shows.
    int piece = 0;
    int highPiece = 0;
    int mp = 0;
    float maxOfflineSecond = 0;
    int skillDrawCount = 0;
    int mineJewel = 0;
    int discoveryMergeItemStep = 0;
    int normalItemDrawCount = 0;
    int highItemDrawCount = 0;
    int offlineRewardCount = 0;

    SerializeDateTime startTime;  // Shown: the start of the new game, which the days played count from.
    int remainDay = 0;            // The day of the last daily reset; the install day is 0.
    SerializeDateTime playTime;
    int vacationCount = 0;              // Shown: vacations taken.
    uint64_t accrueMedal = 0;           // Shown: every medal ever received.
    int accrueJewel = 0;                // Shown: every jewel ever received.
    Vast bestFactoryLinePower;          // Read only by the migration.
    Infinite bestFactoryLinePower_inf;  // Shown: the lines' best total power, measured as each stage boss appears.
    int adBoosterCount = 0;
    int boosterCount = 0;
    bool isTerms = false;
    SerializeDateTime cloudSaveTime;  // Shown: when the cloud copy was made.
    float touchBoosterSecond = 0;
    float boosterSecond = 0;  // Unused.

    StageData stageData;  // Shown: the best, current and total stages (see StageData.h).
    OptionData optionData;
    QuestData questData;
    RecordList<WorldData> worldDataList;

    eClassType factoryLinePurchaseClassType = eClassType::None;
    RecordList<FactoryLineData> factoryLineDataList;
    RecordList<ItemData> itemDataList;
    RecordList<SkinData> skinCostumeDataList;
    RecordList<SkinData> skinItemDataList;
    RecordList<SkillSlotData> skillSlotDataList;
    RecordList<SkillData> skillDataList;
    RecordList<RelicData> relicDataList;
    RecordList<AdventureItemData> adventureItemDataList;
    RecordList<TutorialData> tutorialDataList;

    RecordList<GearData> gearDataList;
    RecordList<GearDailyData> shopGearList;
    RecordList<GearDailyData> mysteryGearList;
    RecordList<GearBoosterData> gearBoosterDataList;

    std::shared_ptr<TrainingData> trainingDataAtk;
    std::shared_ptr<TrainingData> trainingDataHp;
    std::shared_ptr<TrainingData> trainingDataGold;
    std::shared_ptr<TrainingStoneData> trainingDataStone;
    std::shared_ptr<TrainingProductSpeedData> trainingDataProductSpeed;
    RecordList<BossChallengeData> bossChallengeList;
    std::shared_ptr<TrainingData> trainingDataMedal;
    std::shared_ptr<TrainingData> trainingDataWave;
    std::shared_ptr<TrainingData> trainingDataAtackSpeed;
    std::shared_ptr<TrainingJewelData> trainingDataJewel;

    RecordList<MergeSlotData> mergeSlotList;
    RecordList<MergeItemData> mergeItemList;
    std::shared_ptr<AutoMergeData> autoCreateData;
    std::shared_ptr<AutoMergeData> autoMergeData;
    SerializeRengeInt RangeMergeWidth;
    SerializeRengeInt RangeMergeHeight;

    SerializeDateTime offlineTime;  // When the game was last seen running.
    SerializeDateTime mineJewelDataTime;
    SerializeDateTime shopDailyTime;
    SerializeDateTime gearDailyTime;
    SerializeDateTime superMergeTime;  // When the super merge ends.
    SerializeDateTime relicDailyTime;
    int relicDailyRefreshCount = 0;

    RecordList<ShopDailyData> shopDailyList;
    RecordList<ShopRaidGoodData> shopRaidList;
    RecordList<ShopItemBoxData> shopItemBoxList;
    RecordList<ShopStaticPackageData> shopStaticPackageList;
    RecordList<ShopFloatingPackageData> shopFloatingPackageList;
    RecordList<ShopJewelPackageData> shopJewelPackageList;
    RecordList<ShopAdsSkipPackageData> shopAdsSkipPackageList;
    RecordList<ShopADItemData> ShopADItemDataList;
    RecordList<ShopHeroPackageData> shopHeroPackageDataList;
    RecordList<ShopRaidTicketPackageData> shopRaidTicketPackageList;
    RecordList<ShopRaidPackageData> shopRaidPackageDataList;
    RecordList<ShopBossChallengeTicketPackageData> shopBossChallengeTicketPackageList;
    RecordList<ShopBossChallengeRelicBoxPackageData> shopBossChallengeRelicBoxPackageList;
    RecordList<ShopGoldGearPackageData> shopGoldGearPackageDataList;
    RecordList<ShopHeroPassPackageData> shopHeroPassPackageDataList;
    RecordList<ShopRelicPackageData> shopRelicPackageList;
    RecordList<ShopDailyGearData> dailyGearList;
    RecordList<LeaguePackageData> leaguePackageList;
    RecordList<LeaguePackageData> HeroLeaguePackageList;
    RecordList<ShopDailyRelicData> dailyRelicData;

    int rvWatchCount = 0;        // Videos counted towards the next video reward.
    int accrueRVWatchCount = 0;  // Shown: reward videos watched, all told.
    int rvRewardCount = 0;
    bool isShowMergeBonus = true;
    bool isShowBooster = false;

    BoosterData boosterGold;
    BoosterData boosterProduct;
    FairyBoosterData fairyBoosterMp;
    FairyBoosterData fairyBoosterAtk;

    int currentTutorialState = 0;
    int currentGuideNumber = 0;
    int vacationTravelCount = 0;
    RecordList<PackageInfoData> packageBonus;  // Read only by the migration.
    SystemLanguage systemLanguage{};

    int raidIndex = 0;
    RecordList<RaidStageData> raidDataList;
    SerializeDateTime raidTicketUserTime;
    int raidTicket1PurchaseCount = 0;
    int raidTicket2PurchaseCount = 0;
    bool VacationPackage = false;
    int VacaationPackageFreeCount = 0;
    int bossChallengeTicketAdsCount = 0;
    int bossChallengeTicketBuyCount = 0;

    int PassSeason = 0;
    bool HeroPass = false;
    int pvpTicket = 0;
    int pvpTicketMaxCount = 0;  // Added to the ticket cap.
    int pvpADTicket = 0;
    int pvpScore = 0;     // Shown: trophies.
    int pvpMaxScore = 0;  // Shown: the most trophies held; nothing raises it yet.
    int pvpAIScore = 0;
    int pvpTotalScore = 0;     // This season's trophies, which level the hero pass.
    int pvpTotalScoreAdd = 0;  // Of the last match, not yet counted.
    int pvpWins = 0;           // The current streaks.
    int pvpLoses = 0;
    int pvpAIWins = 0;
    int pvpTotalWins = 0;
    int pvpTotalLoses = 0;
    bool todayLeaguePack = false;
    float pvpAIFactoryPower = 0;
    std::string pvpNickname;
    std::string pvpAINickname;
    RecordList<FactoryLineData> pvpPickHero;
    RecordList<FactoryLineData> pvpAIHero;
    RecordList<PassData> passDataList;
    RecordList<PvPTeamData> PvPTeamSet;
    std::array<bool, 3> PvPChange{};

    // The latest moment of the game clock that this save has seen, moved on by the time played even while the clock
    // was set back. Time away counts from it, so that a clock set back and forward again pays nothing twice.
    SerializeDateTime latestTime;
    // Time-away gold owed since `offlineTime` was stamped and not yet paid, the latest last (see OfflineRewardDue.h).
    std::vector<Infinite> offlineRewardDue;
    // The game last ran without its lessons: when they are back, what the player already uses counts as taught.
    bool isPlayedUntaught = false;
};
