// The saved record of one hero class's conveyor, and every rule that works on a line.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/enums/HeroEnums.h"
#include "data/state/NoticeIconTypes.h"
#include "data/state/factory/MachineData.h"

enum class eGameState;
struct SkinData;
struct SkinItemData;

struct FactoryLineData final : IGameData {
    int gradeLevel = 1;
    int level = 1;
    int bestLevel = 0;  // Survives a vacation; above 0 once the line was bought.
    float productSecond = 0;
    eClassType classType = eClassType::None;
    RecordList<MachineData> machineList;
    std::string costumeKey;
    RecordList<SkinItemData> skinItemDataList;  // Of old saves; only the migration reads it.
    bool isBuy = false;                         // Bought since the last vacation.
    bool isFirstBuy = false;                    // Ever bought.
    eNoticeIconMarkType noticeMarkType = eNoticeIconMarkType::None;

    // Not saved. The four lists are the player's skins and items of this class.
    mutable std::shared_ptr<SkinData> costumeData;
    RecordList<SkinData> skinCostumeList;
    RecordList<SkinData> skinItemList;
    RecordList<ItemData> weaponItemDataList;
    RecordList<ItemData> helmetItemDataList;
    float turboTime = 0;
    float turboGauge = 0;
    float turboSpeedRate = 0;

    FactoryLineData() = default;
    explicit FactoryLineData(std::string_view key);

    // Makes this a line that was never bought.
    void Initialize();
    // Makes this a scratch copy that shares the other line's machines, to preview a level-up on.
    void Initialize(const FactoryLineData& other);

    const std::shared_ptr<SkinData>& CostumeData() const;
    void SetCostumeData(std::shared_ptr<SkinData> skin);

    void Serialize(Archive& archive);
};

namespace FactoryDataExtensions {

using LineList = RecordList<FactoryLineData>;

// Purchase, level and grade. Raids and boss challenges use every line ever bought, at its best level.
eClassType GetClassType(const FactoryLineData& line);
int GetLevel(const FactoryLineData& line, eGameState state);
int GetGradeLevel(const FactoryLineData& line, eGameState state);
bool IsBuy(const FactoryLineData& line);
void SetPurchaseFactory(FactoryLineData& line);
void LevelUp(FactoryLineData& line, int levels);
bool IsGradeLevelUp(const FactoryLineData& line);
void UpdateGradeLevel(FactoryLineData& line);
Infinite GetFactoryLineAddPrice(const FactoryLineData& line);
// The price of the next `step` levels together.
Infinite GetFactoryLineLevelUpPrice(const FactoryLineData& line, int step);

// Production.
// Seconds between two heroes.
float GetFactoryLineProductSecond(const FactoryLineData& line);
float GetLifeTime(const FactoryLineData& line);
bool IsTurbo(const FactoryLineData& line);
float GetTurboCurTime(const FactoryLineData& line);
float GetTurboDuration(const FactoryLineData& line);
float GetTurboSpeed(const FactoryLineData& line);

// Machines, items and skins.
// Fill the line's item and skin lists, where they are still empty.
void UpdateItemData(FactoryLineData& line);
void UpdateSkinData(FactoryLineData& line);
// Adds the missing machines. Their starter items are unlocked only when this is one of the player's own lines.
void InitializeMachineData(FactoryLineData& line);
void UpdateSkinMachineData(FactoryLineData& line);
// Unlocks the costumes that the line's level has earned.
void UpdateSkinCostumeData(FactoryLineData& line);
void EquipSkinCostumeData(FactoryLineData& line, std::shared_ptr<SkinData> skin);
bool IsEquipSkinItemData(const FactoryLineData& line, const SkinData& skin);
std::shared_ptr<MachineData> GetMachine(const FactoryLineData& line, eMachineType type);
std::shared_ptr<MachineData> GetMachineHelmet(const FactoryLineData& line);
std::shared_ptr<MachineData> GetMachineWeapon(const FactoryLineData& line);
void SetEquipItem(FactoryLineData& line, const std::shared_ptr<ItemData>& item);
void SetChangeItem(FactoryLineData& line, const ItemData& item);

// Notice marks.
eNoticeIconMarkType GetNoticeMarkType(const FactoryLineData& line);
eNoticeIconMarkType GetSkinCostumeNoticeMarkType(const FactoryLineData& line);
eNoticeIconMarkType GetHelmetItemNoticeMarkType(const FactoryLineData& line);
eNoticeIconMarkType GetWeaponItemNoticeMarkType(const FactoryLineData& line);

// Choosing among the lines.
// The neighbouring line that can be shown in `state`, wrapping round; the line itself when there is no other.
std::shared_ptr<FactoryLineData> GetNextFactoryLineData(const FactoryLineData& line, eGameState state);
std::shared_ptr<FactoryLineData> GetPrevFactoryLineData(const FactoryLineData& line, eGameState state);
// Draws the player's colosseum team into `team`.
void SetPvPHero(LineList& team);
// A random line that was once bought, or null.
std::shared_ptr<FactoryLineData> GetRandomData(const LineList& lines);
std::shared_ptr<FactoryLineData> GetRandomAIData(const LineList& lines);

// The stats of the line's heroes.
// Before items: class, level, grade and every bonus of the player.
AbilityData GetCharacterAbility(const FactoryLineData& line, eGameState state);
AbilityData GetCharacterPvPAbility(const FactoryLineData& line, PVP_TEAM team);
AbilityData GetMachineListAbility(const FactoryLineData& line);
AbilityDataSkin GetMachineListSkinAbility(const FactoryLineData& line);
// Every gained costume of the class counts, worn or not, and their rates compound.
AbilityDataSkin GetSkinCostumeAbility(const FactoryLineData& line);
// With the machines' items and the skins of those.
AbilityData GetFactoryAbility(const FactoryLineData& line, eGameState state);
AbilityData GetPvPFactoryAbility(const FactoryLineData& line, PVP_TEAM team);

}  // namespace FactoryDataExtensions
