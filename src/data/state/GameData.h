// The player's state: the saved document, what is kept beside it while the game runs, and the rules that span records.
// `DataManager::GameData()` reaches the one instance. Each group of operations is defined in its feature's folder.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/bus/eGameState.h"
#include "data/enums/ItemEnums.h"
#include "data/enums/RelicEnums.h"
#include "data/enums/ShopEnums.h"
#include "data/enums/SkinEnums.h"
#include "data/state/NoticeIconData.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/UserData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/unit/UnitData.h"

struct CharacterData;
struct ChestData;
struct ShopData;
struct SkinSetData;
struct TableTutorialData;
enum class eRaidType;
enum class eTutorialState;

class GameData final {
public:
    static constexpr std::string_view KEY_USER = "key_user";
    static constexpr int VersionCode = 15;  // The layout version of the saved document.

    UserData userData;

    eGameState PrevGameState = eGameState::None;
    eGameState CurrentGameState = eGameState::None;
    // The mode being played, or else the world.
    eGameState GetCurrentBattleState() const;

    // Starting: the next three steps in turn, with a save before the last.
    void BringUp();
    // Gives a document that was never started its new-game values; tells whether it did.
    bool Initialize();
    // Brings the saved records in line with the tables and rebuilds what is not saved.
    void OnStart();
    void OnVersionCheck();
    // A save played without the lessons meets them with what it has outgrown marked taught, as an older save does.
    void OnTeachingCheck();
    // Replaces the whole player state by the cloud copy. False, with nothing changed, when that cannot be read.
    bool InitializeCloudLoad();

    // Saving.
    bool IsLockSaveData = false;
    SerializeDateTime IntervalTime;
    void SaveData() const;
    void LoadData();
    void DeleteData();
    // Whether the document belongs to this install. One that belongs to none is adopted.
    bool CheckGUID();
    std::string SaveToCloudJson() const;

    // Files in the save's format, for tools (save/KeyedFiles.cpp). They ignore the lock; a write tells if it worked.
    static std::string GetFileFullPath(std::string_view key);
    static bool SaveFileJson(std::string_view key, std::string_view json);
    static std::optional<std::string> LoadFileJson(std::string_view key);
    static void DeleteData(std::string_view key);
    // Puts a cloud text in the save file's place without bringing it up. One that cannot be read is refused.
    static bool LoadFromCloud(std::string_view json);
    // The document as a file beside the assets, and as that file's scrambled text.
    bool SaveExport() const;
    std::string GetFileJsonExport() const;

    // Rewards.
    float mergeCollectionBonus = 0;
    void AddReward(const RewardData& reward);
    bool HasReward(eRewardType type) const;
    int GetReward(eRewardType type) const;
    void ConsumeReward(eRewardType type);
    static bool IsItemRewardType(eRewardType type);

    // Worlds and stages.
    static constexpr int MaxStage = 100;  // Stages in a world.
    bool isAutoBossEnter = true;
    int WaveRelicDecreaseCount = 0;
    int AdventureStage = 0;
    float StageEnterTime = 0;
    int CurrentWorldIndex() const;
    int CurrentWorldNum() const;
    int CurrentBestWorldIndex() const;
    int CurrentBestWorldNum() const;
    int CurrentClampWorldNum() const;
    // The world whose look is shown: past the last world, a random one.
    int CurrentInfiniteWorldIndex();
    int CurrentInfiniteWorldNum();
    bool IsWorldBossStage() const;
    bool IsNormalBossStage() const;
    bool IsBossStage() const;
    bool IsBossEnterable() const;
    bool IsWorldBoss(int stage) const;
    int MaxWaveCount() const;
    // The levels that one press buys, after `count` presses of a held level-up button.
    static int GetLevelUpStep(int count);
    void UpdateInfiniteWorldIndex();
    void UpdateRelicWaveDecrease();
    // Starts the world anew; relics carry part of the progress over.
    void InitializeVacation();

    // Quests.
    void OnEventQuest(eQuestTimingType type, int type1, int type2, int accumulateValue, int arriveValue);
    // Credit a new task with what the player has already reached.
    void AssignQuestDaily(std::string_view key);
    void AssignQuestAchievement(std::string_view key);

    // Boosters.
    static constexpr std::string_view BOOSTER_GOLD = "BoosterGold";
    static constexpr std::string_view BOOSTER_PRODUCT = "BoosterProductSecond";
    static constexpr std::string_view FAIRY_BOOSTER_GOLD = "FairyBoosterGold";
    static constexpr std::string_view FAIRY_BOOSTER_MP = "FairyBoosterMp";
    static constexpr std::string_view FAIRY_BOOSTER_ATK = "FairyBoosterAtk";
    BoosterData& GetBoosterData(eBoosterType type);
    float GetBoosterGoldEffectValue();
    float GetBoosterProductEffectValue();
    FairyBoosterData* GetFairyBoosterData(eFairyBoosterType type);
    eFairyRewardType GetFairyRewardType(eFairyBoosterType type);
    Infinite GetFairyGoldEffectValue(eFairyRewardType rewardType) const;
    float GetFairyMpEffectValue() const;
    float GetFairyMpEffectValue(eFairyRewardType rewardType) const;
    float GetFairyMpDuration() const;
    float GetFairyMpDuration(eFairyRewardType rewardType) const;
    float GetFairyAtkEffectValue() const;
    float GetFairyAtkDuration() const;
    float GetFairyAtkDuration(eFairyRewardType rewardType) const;

    // Raids.
    static constexpr int WaveRaidMiddleBoss = 3;
    static constexpr int WaveRaidBoss = 5;
    int CurrentRaidLevel = 0;
    int CurrentRaidWave = 0;
    float CurrentRaidMP = 0;
    int RaidBossHitAnimationCount = 0;
    float RaidBossHitAnimationRatio = 0;
    eBossState RaidBossState = eBossState::None;
    BoosterData RaidBoosterData{BOOSTER_PRODUCT};
    void InitializeData_Raid();
    int CurrentRaidIndex() const { return userData.raidIndex; }
    int CurrentRaidNum() const;
    eRaidType CurrentRaidType() const;
    bool IsRaidMiddleBoss() const { return CurrentRaidWave == WaveRaidMiddleBoss; }
    bool IsRaidBoss() const { return CurrentRaidWave == WaveRaidBoss; }
    RecordList<RaidStageData>& RaidDataList() { return userData.raidDataList; }
    std::shared_ptr<RaidStageData> CurrentRaidData();
    std::shared_ptr<RaidStageData> GetRaidStageData(eRaidType raidType) const;
    int GetRaidTotalLevel() const;
    // The world stage whose monsters and gold the current raid matches.
    int GetRaidToWorldStage() const;
    Infinite GetRaidRewardGold() const;

    // Boss challenges.
    std::shared_ptr<BossChallengeData> CurrentBossChallengeData;
    RecordList<ChestData> PrevBossChallengeBoxList;
    RecordList<ChestData> BossChallengeBoxList;
    Infinite BossChallengeDamage;     // Dealt towards the next chest.
    Infinite bossChallengeDamageMax;  // Needed for it.
    float CurrentBossChallengeMP = 0;
    BoosterData BossChallengeBoosterData{BOOSTER_PRODUCT};
    void OnEnter_BossChallenge();
    RecordList<BossChallengeData>& BossChallengeList() { return userData.bossChallengeList; }
    std::shared_ptr<BossChallengeData> GetBossChallengeData(std::string_view key) const;
    int GetMonsterStageValue() const;
    Infinite GetBossChallengeHP() const;
    Infinite GetBossChallengeAtk() const;
    Infinite GetBossChallengeRewardDamageMax() const;
    int GetBossChallengeTotalBoxCount() const;
    int GetBossChallengeNormalBoxCount() const;
    int GetBossChallengePremiumBoxCount() const;
    int GetBossChallengeRewardBoxFullCount() const;
    bool IsBossChallengeRewardBoxFull() const;
    void AddDamageBossChallenge(const Infinite& damage);
    // Hands out the run's chests; the first-clear relic among them counts as given only now.
    void GrantBossChallengeBoxList();
    bool IsFullRelic() const;
    eNoticeIconMarkType GetBossChallengeNoticeIconMark();

    // Tutorials.
    std::shared_ptr<TutorialData> CurrentTutorialData;
    std::vector<const TableTutorialData*> CurrenTableTutorialDataList;  // The running tutorial's pages.
    std::set<eTutorialState> TutorialCompletes;
    void SetTutorialData(eTutorialState state);
    eTutorialState CurrentTutorialState() const;
    void SetTutorialComplete(eTutorialState state);
    void DeleteTutorialComplete(eTutorialState state);
    bool IsTutorialComplete(eTutorialState state) const;
    bool IsTutorial() const { return CurrentTutorialData != nullptr; }
    bool IsTutorial(eTutorialState state) const;

    // Live heroes, by their guid.
    std::unordered_map<std::string, std::shared_ptr<CharacterData>> CharacterDataDic;
    void AddCharacterData(const std::shared_ptr<CharacterData>& data);
    void RemoveCharacterData(const CharacterData& data);
    // The support robot's one record, filled anew by each summons. It is made at the first, so that making the game
    // data draws nothing from the random source.
    std::shared_ptr<::RobokingData> RobokingData;
    std::shared_ptr<::RobokingData> GetRobokingData();

    // Notice records kept beside the marks; the marks themselves are never stored.
    std::vector<NoticeIconData> NoticeIconList;

    // Factory lines (factory/). The three totals are cached until UpdateFactoryLineListAbility.
    Infinite factoryLineListPower;
    Infinite factoryLineListAtk;
    Infinite factoryLineListHp;
    bool HideInfo = false;
    void InitializeData_Factory();
    void OnStart_Factory();
    RecordList<FactoryLineData>& FactoryLineDataList();
    void AddFactoryLine(std::string_view key);
    std::shared_ptr<FactoryLineData> GetFactoryLineData(eClassType classType) const;
    bool IsFullFactoryLine() const;
    int GetOpenFactoryLineCount() const;
    void EquipSkinCostumeData(const std::shared_ptr<SkinData>& skin);
    void UpdateFactoryLineListAbility();
    Infinite FactoryLineListPower();
    Infinite FactoryLineListAtk();
    Infinite FactoryLineListHp();

    // Hero items (item/).
    float factoryPower = 0;
    std::shared_ptr<ItemData> CurrentUpgradeItemData;
    void InitializeData_Item();
    void OnStart_Item();
    RecordList<ItemData>& ItemDataList();
    float FactoryPower();
    void UpdateItemFactoryPower();
    int GetTotalItemLevel() const;
    std::shared_ptr<ItemData> GetItemData(const SkinData& skin) const;
    void EquipSkinItemData(const std::shared_ptr<SkinData>& skin);
    float GetItemOptionPassiveValue(eClassType classType, eGradeType grade, eItemOptionEffectValueType valueType) const;
    // A random item that the grade reward would improve. `None` stands for any class bought, and for either type.
    std::shared_ptr<ItemData> GetRandomItemData(eRewardType rewardType, eClassType classType = eClassType::None,
                                                eItemType itemType = eItemType::None) const;

    // The merge board (merge/).
    SerializeRengeInt PrevRangeWidth;  // The board's extent before a growth that the screen has yet to show.
    SerializeRengeInt PrevRangeHeight;
    int CurrentMergeUpgradeGradeLevel = 0;
    std::int64_t CurrentMergeUpgradePower = 0;
    void InitializeData_Merge();
    void OnStart_Merge();
    RecordList<MergeItemData>& MergeItemList();
    RecordList<MergeSlotData>& MergeSlotList();
    SerializeRengeInt RangeWidth() const;
    SerializeRengeInt RangeHeight() const;
    std::shared_ptr<MergeItemData> GetMergeItemData(Vec2Int cell) const;
    std::shared_ptr<MergeSlotData> GetMergeSlotData(Vec2Int cell);  // Makes the slot when there is none.
    void SetMergeSlotData(int count);
    void AddMergeSlotData();
    bool IsEqualsMergeCellSize() const;
    void ReflashCellSize(SerializeRengeInt& width, SerializeRengeInt& height) const;
    RecordList<MergeSlotData> GetEmptySlotDataList() const;
    std::shared_ptr<MergeSlotData> GetRandomEmptySlotData() const;
    std::string GetCreateMergeKey(int step) const;  // Step 0 leaves the choice to the stone training.
    bool IsShowMergeUpgradeBonus() const;

    // The shop and its packages (shop/).
    RecordList<ShopData> ShopJewelDataList;
    RecordList<ShopData> ShopTimeTicketDataList;
    RecordList<ShopData> ShopRaidJewelDataList;
    int ShopLayer = 0;
    Infinite effectInfinite;  // Gold that is granted but still flying to its counter.
    std::shared_ptr<ShopAdsSkipPackageData> ShopJewelAdsSkipPackageData;
    std::shared_ptr<ShopAdsSkipPackageData> ShopCompleteAdsSkipPackageData;
    std::shared_ptr<ShopStaticPackageData> ShopOfflinePackageData;
    std::shared_ptr<ShopStaticPackageData> ShopVacationPackageData;
    std::shared_ptr<ShopGoldGearPackageData> ShopUnlimitGearPackageData;
    std::shared_ptr<::ShopHeroPassPackageData> ShopHeroPassPackageData;
    void InitializeData_Shop();
    void OnStart_Shop();
    auto& ShopDailyDataList() { return userData.shopDailyList; }
    auto& ShopDailyGearList() { return userData.dailyGearList; }
    auto& ShopDailyRelicList() { return userData.dailyRelicData; }
    auto& ShopItemBoxDataList() { return userData.shopItemBoxList; }
    auto& ShopADItemDataList() { return userData.ShopADItemDataList; }
    auto& ShopRaidGoodDataList() { return userData.shopRaidList; }
    auto& ShopRaidDataList() { return userData.shopRaidList; }
    auto& ShopStaticPackageDataList() { return userData.shopStaticPackageList; }
    auto& ShopFloatingPackageDataList() { return userData.shopFloatingPackageList; }
    auto& ShopJewelPackageDataList() { return userData.shopJewelPackageList; }
    auto& ShopAdsSkipPackageList() { return userData.shopAdsSkipPackageList; }
    auto& ShopHeroPackageDataList() { return userData.shopHeroPackageDataList; }
    auto& ShopRaidTicketPackageList() { return userData.shopRaidTicketPackageList; }
    auto& ShopRaidPackageDataList() { return userData.shopRaidPackageDataList; }
    auto& ShopGoldGearDataList() { return userData.shopGoldGearPackageDataList; }
    auto& ShopHeroPassDataList() { return userData.shopHeroPassPackageDataList; }
    auto& LeaguePackageList() { return userData.leaguePackageList; }
    auto& ShopBossChallengeTicketPackageList() { return userData.shopBossChallengeTicketPackageList; }
    auto& ShopBossChallengeRelicBoxPackageList() { return userData.shopBossChallengeRelicBoxPackageList; }
    auto& ShopRelicPackageList() { return userData.shopRelicPackageList; }
    bool IsFreeAds(eRewardAdsType type) const;
    eShopJewelType GetSpriteJewel(int count) const;  // The pile that pictures so many jewels.
    void SetEffectInfinite(const Infinite& gold);
    void SubEffectInfinite(const Infinite& gold);
    std::shared_ptr<ShopAdsSkipPackageData> GetAdsSkipPackageData(std::string_view key) const;
    std::shared_ptr<::ShopRaidTicketPackageData> ShopRaidTicketPackageData() const;
    std::shared_ptr<::ShopBossChallengeTicketPackageData> ShopBossChallengeTicketPackageData() const;
    std::shared_ptr<::ShopBossChallengeRelicBoxPackageData> ShopBossChallengeRelicBoxPackageData() const;
    std::shared_ptr<ShopStaticPackageData> GetShowStaticData();
    void SetShowFloatingPackage();
    bool IsShowLastFloatingData();
    std::shared_ptr<ShopFloatingPackageData> GetShowFloatingData(bool isLast) const;
    std::shared_ptr<ShopHeroPackageData> GetHeroPackageData() const;
    RecordList<ShopHeroPackageData> GetShowHeroPackageList() const;
    std::shared_ptr<ShopRaidPackageData> GetRaidPackageData();
    RecordList<ShopRaidPackageData> GetShowRaidPackageList();

    // The hero pass (pass/).
    int PassSeason = 1;
    void OnStart_Pass();
    void CheckSeason();
    void ResetPassReward();

    // Skills (skill/).
    std::shared_ptr<SkillData> CurrentSkillData;
    float skillPower = 0;
    void InitializeData_Skill();
    // The lists that every screen and rule works on: the player's own, or copies while a tutorial holds them apart,
    // which stay the current ones even while empty.
    RecordList<SkillData>* currentSkillDataList = nullptr;
    RecordList<SkillSlotData>* currentSkillSlotDataList = nullptr;
    RecordList<SkillData>& SkillDataList();
    RecordList<SkillSlotData>& SkillSlotDataList();
    const RecordList<SkillData>& SkillDataList() const;
    const RecordList<SkillSlotData>& SkillSlotDataList() const;
    float SkillPower();  // GetSkillPower, cached until UpdateSkillPower.
    float GetSkillPower() const;
    void UpdateSkillPower();
    int GetAllSkillLevel() const;
    int GetSkillCollectCount() const;
    int GetSkillMaxCount() const;
    int GetSkillDrawPrice() const;
    int GetSkillDrawMaxCount() const;
    int GetSkillDrawUnlockLevel() const;
    std::shared_ptr<SkillData> GetDrawSkillData(std::string_view key) const;
    std::shared_ptr<SkillData> GetDrawSkillData() const;
    std::shared_ptr<SkillData> GetSkillData(std::string_view key) const;

    // Skins and their set effects (skin/).
    RecordList<SkinData> SkinDefaultItemDataList;
    RecordList<SkinSetData> SkinSetDataList;
    std::map<eSkinSetEffectType, float> skinEffectDict;
    void InitializeData_Skin();
    void OnStart_Skin();
    RecordList<SkinData>& SkinCostumeDataList();
    RecordList<SkinData>& SkinItemDataList();
    void UpdateSkinEffect();
    void CalculateSkinEffectValue(eSkinSetEffectType type, float value);
    float GetSkinEffectValue(eSkinSetEffectType type) const;
    int GetSkinEffectSkillMpCost(int cost) const;
    void CalcSkinCount(eSkinElemental element, int& allCount, int& elementCount) const;

    // Training (training/).
    std::vector<std::string> TrainingKeyList;  // In the order of the training screen.
    std::map<std::string, std::shared_ptr<TrainingData>, std::less<>> TrainingDataDic;
    void InitializeData_Training();
    void OnStart_Training();
    std::shared_ptr<TrainingData> GetTrainingData(std::string_view key) const;
    std::shared_ptr<TrainingData> GetTrainingData(int position) const;
    Infinite GetTrainingEffectValue(std::string_view key) const;
    const std::vector<float>* GetTrainingEffectValueList(std::string_view key) const;
    std::string GetTrainingAllLevelName() const;
    void UpdateEffectValue();

    // Relics (relic/).
    void OnStart_Relic();
    RecordList<RelicData>& RelicDataList();
    std::shared_ptr<RelicData> GetRelic(int num) const;
    std::shared_ptr<RelicData> GetRelic(std::string_view key) const;
    std::shared_ptr<RelicData> GetRelic(eRelicEffectType effectType) const;
    std::shared_ptr<RelicData> GetRelic(eRewardType relicType) const;
    float GetRelicEffectValue(eRelicEffectType effectType) const;
    std::shared_ptr<RelicData> GetRelicStar() const;
    bool IsRelicLock() const;
    eNoticeIconMarkType GetRelicShopNoticeIconMark() const;
    eNoticeIconMarkType GetRelicNoticeIconMark();

private:
    void InitializeData();
    void InitializeData_User();
    void InitializeData_Booster();
    void InitializeData_World();
    void InitializeData_Option();

    void OnStart_User();
    void OnStart_World();
    void OnStart_Gear();
    void OnStart_Tutorial();
    void OnStart_Quest();
    void OnStart_Raid();
    void OnStart_BossChallenge();

    static constexpr float kModeBoosterSeconds = 86400;

    int currentInfiniteWorldIndex = -1;  // Not drawn yet.
    FairyBoosterData fairyBoosterGold{FAIRY_BOOSTER_GOLD};
};
