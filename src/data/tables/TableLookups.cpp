// The lookups of GameTables that do more than find a key.

#include <algorithm>

#include "core/Collections.h"
#include "data/enums/BattleEnums.h"
#include "data/tables/GameTables.h"
#include "engine/base/Diagnostics.h"
#include "engine/base/Utf.h"

namespace {

// A missing define is reported and answered with a default row. That row is static because callers
// receive references to its name and list.
const TableDefineData& DefineRow(std::string_view key) {
    if (const auto* row = GameTables::GetTableDefineData(key)) return *row;
    Diagnostics::ReportMissing("define", key);
    static const TableDefineData kNeutral;
    return kNeutral;
}

// For the Latin, Greek and Cyrillic capitals, whatever the locale.
std::u32string ToLower(std::string_view text) {
    struct Capitals {
        char32_t first, last, toSmall;
    };
    // Each range holds capitals that lie a fixed distance from their small letters: U+0410 plus 32
    // is U+0430, while U+0400 needs 80 to reach U+0450. The Latin range breaks between Ö and Ø
    // because the multiplication sign sits there, and 32 more would turn it into the division
    // sign.
    constexpr Capitals kCapitals[] = {{U'A', U'Z', 32}, {U'À', U'Ö', 32}, {U'Ø', U'Þ', 32},
                                      {U'Α', U'Ω', 32}, {U'Ѐ', U'Џ', 80}, {U'А', U'Я', 32}};
    std::u32string letters = Utf::ToUtf32(text);
    for (char32_t& letter : letters) {
        const auto range =
            std::ranges::find_if(kCapitals, [=](auto r) { return letter >= r.first && letter <= r.last; });
        if (range != std::end(kCapitals)) letter += range->toSmall;
    }
    return letters;
}

}  // namespace

float GameTables::GetDefineValue(std::string_view key) {
    return DefineRow(key).value;
}

int GameTables::GetDefineInt(std::string_view key) {
    return SaturateCast<int>(GetDefineValue(key));
}

const std::string& GameTables::GetDefineName(std::string_view key) {
    return DefineRow(key).name;
}

const std::vector<float>& GameTables::GetDefineValueList(std::string_view key) {
    return DefineRow(key).valueList;
}

const Table<TableSkillData>& GameTables::GetTableSkillData() {
    return Current().TableSkillDictionary;
}

const TableCharacterDataEx* GameTables::GetTableCharacterData(int classType) {
    // The first match in file order wins, and null means that no row has this class.
    return Current().TableCharacterDictionary.First([=](const auto& row) { return row.classType == classType; });
}

const TableMergeData* GameTables::GetTableMergeData(int step) {
    return Current().TableMergeDictionary.First([=](const auto& row) { return row.step == step; });
}

const TableGuideData* GameTables::GetTableGuideData(int number) {
    return Current().TableGuideDictionary.First([=](const auto& row) { return row.number == number; });
}

const TableTutorialData* GameTables::GetTableTutorialData(int tutorialState) {
    // The list dies here, but its items point at rows of the table, so the result outlives it.
    return ListExtensions::GetFirst(GetTableTutorialDataList(tutorialState));
}

RowList<TableTutorialData> GameTables::GetTableTutorialDataList(int tutorialState) {
    return Current().TableTutorialDictionary.Where([=](const auto& row) { return row.tutorialState == tutorialState; });
}

const TableSkinItemData* GameTables::GetTableSkinItemData(int categori, int index) {
    return Current().TableSkinItemDictionary.First(
        [=](const auto& row) { return row.categori == categori && row.index == index; });
}

RowList<TableSkinItemData> GameTables::GetTableSkinItemDataList(int classType) {
    return Current().TableSkinItemDictionary.Where([=](const auto& row) { return row.classType == classType; });
}

// Category 0 holds the unlimited gear, which is owned rather than used up.
RowList<TableGearData> GameTables::GetTableGearData(int rate) {
    return Current().TableGearDictionary.Where(
        [=](const auto& row) { return row.categori != 0 && row.gearRate == rate; });
}

// Null when no row outside category 0 has both the rate and the index.
const TableGearData* GameTables::GetTableGearData(int rate, int index) {
    return Current().TableGearDictionary.First(
        [=](const auto& row) { return row.categori != 0 && row.gearRate == rate && row.index == index; });
}

RowList<TablePassData> GameTables::GetTablePassData(int level) {
    return Current().TablePassDictionary.Where([=](const auto& row) { return row.PassLv == level; });
}

const TablePvPGradeData* GameTables::GetTablePvPGradeData(int index) {
    return Current().TablePvPGradeDictionary.First([=](const auto& row) { return row.index == index; });
}

const TablePvPRatingData* GameTables::GetTablePvPRatingData(int index) {
    return Current().TablePvPRatingDictionary.First([=](const auto& row) { return row.index == index; });
}

const TablePvPRatingData* GameTables::GetLastTablePvPRatingData() {
    const auto& ratings = Current().TablePvPRatingDictionary;
    // Last in file order, whatever its index; null for an empty table.
    return ratings.empty() ? nullptr : &ratings.back();
}

RowList<TableMonsterActionData> GameTables::GetTableMonsterActionList(const std::vector<std::string>& keys,
                                                                      int raidLevel) {
    // Results follow the table's order, not that of `keys`, and a key listed twice still gives its
    // row once.
    return Current().TableMonsterActionDictionary.Where(
        [&](const auto& row) { return row.unlockLV <= raidLevel && std::ranges::count(keys, row.Key) > 0; });
}

const TableMonsterData* GameTables::GetTableMonsterData(int worldNum, int monsterType) {
    const auto& monsters = Current().TableMonsterDictionary;
    // The special type ignores the world and gives the same first row each time.
    if (monsterType == static_cast<int>(eMonsterType::Special)) {
        return monsters.First([=](const auto& row) { return row.monsterType == monsterType; });
    }
    // Here `monsterType` is a set of bits, of which a row needs to share just one: 3 matches rows
    // of type 1, 2 or 3. A type of 0 matches none.
    return ListExtensions::Random(
        monsters.Where([=](const auto& row) { return row.worldIndex == worldNum && (row.monsterType & monsterType); }));
}

const TableQuest_DailyData* GameTables::GetTableQuestDailyData(
    int userLevel, const std::function<bool(const std::string&)>& acceptKey) {
    // `acceptKey` is asked only about rows within the user's level, and about each of them before
    // one is drawn.
    return ListExtensions::Random(Current().TableQuestDailyDictionary.Where(
        [&](const auto& row) { return row.condition <= userLevel && acceptKey(row.Key); }));
}

RowList<TableQuest_DailyData> GameTables::GetTableQuestDailyDataList(int userLevel, int count) {
    // The level filter comes before the draw, so locked quests never take up a place in `count`.
    auto open = Current().TableQuestDailyDictionary.Where([=](const auto& row) { return row.condition <= userLevel; });
    return ListExtensions::RandomRange(open, count);
}

const TableFactoryLine_LevelData* GameTables::GetTableFactoryLineLevelData(int level) {
    const auto& rows = Current().TableFactoryLineLevelList;
    if (rows.empty()) return nullptr;
    // Needs rows in rising `lineLevel`. With rows at 10, 25 and 50, level 10 gives the row at 25,
    // and level 50 or more stays at the last.
    const auto* next = rows.First([=](const auto& row) { return row.lineLevel > level; });
    return next ? next : &rows.back();
}

const TableFactoryLine_LevelData* GameTables::GetTablePrevFactoryLineLevelData(int level) {
    const TableFactoryLine_LevelData* reached = nullptr;
    for (const auto& row : Current().TableFactoryLineLevelList) {
        // The scan stops at the first row above `level`, so it too relies on rising order. With
        // rows at 10, 25 and 50, level 30 gives 25, and level 9 gives null.
        if (row.lineLevel > level) break;
        reached = &row;
    }
    return reached;
}

// True means that no listed word occurs in the text. Both sides are lowered before comparing, and
// a word also counts inside a longer one. An empty word would be found in any text.
bool GameTables::CheckBadWordData(std::string_view text) {
    const std::u32string lowered = ToLower(text);
    return !Current().TableBadWordsDictionary.First(
        [&](const auto& row) { return lowered.find(ToLower(row.word)) != lowered.npos; });
}

std::string GameTables::GetRandomNickName() {
    return ListExtensions::Random(Current().TablePvPNameDictionary).Name;
}
