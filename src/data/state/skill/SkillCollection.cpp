// The player's skills as a whole: the power they give together, and the draw for a new one.
#include "data/state/GameData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "TableKeys/Define.h"
#include "TableKeys/Skill.h"
#include "core/Collections.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/skill/SkillData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/base/Math.h"

namespace {

constexpr int kSkillSlotCount = 3;

// A new player's first draws are not left to chance.
constexpr std::array kFirstDraws = {TableKeys::Skill_SupportUnit_251010006, TableKeys::Skill_StatueGold_251010005};

// The list is new but the skills in it are the slots' own records, so a change to one of them
// reaches the slot.
RecordList<SkillData> GetEquippedSkills(const RecordList<SkillSlotData>& slots) {
    RecordList<SkillData> skills;
    for (const auto& slot : slots) {
        if (!GameData_SkillSlotData_Extensions::IsEmpty(*slot)) skills.push_back(slot->skillData);
    }
    return skills;
}

}  // namespace

// Slots are appended, so this is meant for user data that has none yet; a second call would add
// three more. They start locked, and the unlock step can only open slots that already exist.
void GameData::InitializeData_Skill() {
    for (int i = 0; i < kSkillSlotCount; ++i) userData.skillSlotDataList.push_back(std::make_shared<SkillSlotData>());
    GameData_User_Extensions::UpdateSkillSlotUnlock(userData);
}

// While a current list is set it stands in for the player's own. The level, count and search
// methods below go through these accessors and so follow whichever is active.
RecordList<SkillData>& GameData::SkillDataList() {
    return currentSkillDataList ? *currentSkillDataList : userData.skillDataList;
}

RecordList<SkillSlotData>& GameData::SkillSlotDataList() {
    return currentSkillSlotDataList ? *currentSkillSlotDataList : userData.skillSlotDataList;
}

const RecordList<SkillData>& GameData::SkillDataList() const {
    return currentSkillDataList ? *currentSkillDataList : userData.skillDataList;
}

const RecordList<SkillSlotData>& GameData::SkillSlotDataList() const {
    return currentSkillSlotDataList ? *currentSkillSlotDataList : userData.skillSlotDataList;
}

float GameData::SkillPower() {
    // Zero means not worked out yet. After that the stored figure is answered as it is, so a
    // change of levels or of the active lists shows only after UpdateSkillPower.
    if (skillPower == 0) UpdateSkillPower();
    return skillPower;
}

// The base is raised to the sum of all levels: a base of 1.02 with 10 levels gives about 1.22.
// Without skills the exponent is 0 and the power 1, which changes nothing as a factor.
float GameData::GetSkillPower() const {
    return std::pow(DataManager::GetDefineValue(TableKeys::Define_SKILL_POWER_VALUE),
                    static_cast<float>(std::max(0, GetAllSkillLevel())));
}

void GameData::UpdateSkillPower() {
    skillPower = GetSkillPower();
}

int GameData::GetAllSkillLevel() const {
    int total = 0;
    for (const auto& skill : SkillDataList()) {
        if (GameData_SkillData_Extensions::IsValid(skill)) total = SaturateAdd(total, skill->level);
    }
    // An equipped skill is not in the owned list, so both have to be summed and none is counted
    // twice.
    for (const auto& skill : GetEquippedSkills(SkillSlotDataList())) total = SaturateAdd(total, skill->level);
    return total;
}

int GameData::GetSkillCollectCount() const {
    return static_cast<int>(SkillDataList().size() + GetEquippedSkills(SkillSlotDataList()).size());
}

int GameData::GetSkillMaxCount() const {
    return static_cast<int>(DataManager::GetTableSkillData().size());
}

int GameData::GetSkillDrawPrice() const {
    // A double keeps a large draw count from overflowing before the price is capped. With a
    // default of 100, an increase of 50 and a maximum of 400, the price is 300 after 4 draws and
    // 400 after 10.
    const double draws = userData.skillDrawCount;
    const double price = DataManager::GetDefineInt(TableKeys::Define_SKILL_JEWEL_DEFAULT) +
                         draws * DataManager::GetDefineInt(TableKeys::Define_SKILL_JEWEL_INCREASE);
    return std::min(SaturateCast<int>(price), DataManager::GetDefineInt(TableKeys::Define_SKILL_JEWEL_MAX));
}

int GameData::GetSkillDrawMaxCount() const {
    // Only full charges count. At level 25 with 10 levels per charge there are 2; with a default
    // of 5 and an amount of 3 that makes 11 draws.
    const double charges = std::floor(static_cast<float>(userData.level) /
                                      DataManager::GetDefineValue(TableKeys::Define_SKILL_DRAW_CHARGE_LEVEL));
    return SaturateCast<int>(DataManager::GetDefineInt(TableKeys::Define_SKILL_DRAW_DEFAULT) +
                             charges * DataManager::GetDefineInt(TableKeys::Define_SKILL_DRAW_CHARGE_AMOUNT));
}

int GameData::GetSkillDrawUnlockLevel() const {
    const float levelsPerCharge = DataManager::GetDefineValue(TableKeys::Define_SKILL_DRAW_CHARGE_LEVEL);
    // The next level that brings a charge. With 10 levels per charge, level 25 answers 30. The
    // added 1 makes level 30 answer 40 and not itself.
    return SaturateCast<int>(levelsPerCharge * std::ceil((static_cast<float>(userData.level) + 1) / levelsPerCharge));
}

std::shared_ptr<SkillData> GameData::GetDrawSkillData(std::string_view key) const {
    return DataManager::GetTableSkillData(key) ? std::make_shared<SkillData>(key) : nullptr;
}

std::shared_ptr<SkillData> GameData::GetDrawSkillData() const {
    const int collected = GetSkillCollectCount();
    // The number of skills held picks the fixed draw: the first with none, the second with one.
    // From two on the draw is random.
    if (collected < std::ssize(kFirstDraws)) return GetDrawSkillData(kFirstDraws[collected]);

    // A skill won on the adventure map joins the draw only while it is owned and not in a slot.
    const auto* drawn = ListExtensions::Random(DataManager::GetTableSkillData().Where(
        [&](const TableSkillData& row) { return row.unlockWorld == 0 || FindByKey(SkillDataList(), row.Key); }));
    return drawn ? GetDrawSkillData(drawn->Key) : nullptr;
}

// Looks through the owned list and then the slots, and answers the live record, so levels added
// through it also reach an equipped skill.
std::shared_ptr<SkillData> GameData::GetSkillData(std::string_view key) const {
    if (auto owned = FindByKey(SkillDataList(), key)) return owned;
    return FindByKey(GetEquippedSkills(SkillSlotDataList()), key);
}
