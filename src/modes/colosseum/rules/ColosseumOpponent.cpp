/*
 * Builds the made-up opponent in steps. DrawTeam picks lines of different classes and a rating
 * row, Dress equips a line by that row, and OnMatchMade spends the ticket and fills in name,
 * rating and streak. The steps share the user record, where the opponent's team and figures are
 * kept. The row drawn by DrawTeam should be handed on to Dress, since RatingRow includes a random
 * step and may answer differently when asked again.
 */
#include "modes/colosseum/rules/ColosseumOpponent.h"

#include <charconv>

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "core/UtilRandom.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/pvp/PvPData.h"
#include "data/state/skin/SkinData.h"

using namespace TableKeys;

namespace {

// Enough draws to find three classes among the lines, however unlucky.
constexpr int kClassDraws = 100000;
// The lowest row of the rating table that an opponent is dressed by.
constexpr int kLowestRatingRow = 2;
constexpr int kFallbackRatingRow = 1;
// Opponents rated this much or less are new to the colosseum and have no streak.
constexpr int kStreaklessRating = 100;
// The longest streak is worth the full block bonus to a player who ends it: 10 / 2 * 3 = 15, the
// cap in ColosseumTrophies.
constexpr int kLongestOpponentStreak = 10;
// Item skin keys carry the class and kind in their upper digits; the lower six say which element the skin is of.
constexpr int kSkinKindDigits = 1000000;
constexpr int kPoisonSkins = 100000;
constexpr int kFrostSkins = 200000;
constexpr int kFireSkins = 300000;

bool HasClass(const UserData& user, eClassType classType) {
    return std::ranges::any_of(user.pvpAIHero, [&](const auto& line) { return line->classType == classType; });
}

// Builds a fresh line from the key alone, so that dressing the opponent does not change the line
// in GameData that it was drawn from.
std::shared_ptr<FactoryLineData> NewOpponentLine(const FactoryLineData& like) {
    auto line = std::make_shared<FactoryLineData>(like.Key);
    FactoryDataExtensions::InitializeMachineData(*line);
    FactoryDataExtensions::UpdateItemData(*line);
    FactoryDataExtensions::UpdateSkinData(*line);
    return line;
}

// Replaces the machine's item with a new one of random level, grade and skin. Without a machine or
// candidates, the line stays as it was.
void DressItem(MachineData* machine, const RecordList<ItemData>& candidates, const TablePvPRatingData& row) {
    if (!machine || candidates.empty()) return;
    // The upper level is itself never drawn: 10 and 20 give 10 to 19. When the range is empty or
    // reversed, the lower level is used, which keeps the random call from getting its bounds the
    // wrong way round.
    const int level =
        row.EqupMaxLv > row.EqupMinLv ? Util::RandomRange(row.EqupMinLv, row.EqupMaxLv - 1) : row.EqupMinLv;
    const int gradeStep = Util::RandomCalculator(std::span<const float>(row.StarRate));

    // Only the key is taken from the candidate, so the level, grade and skin set below land on a
    // new item and not on the listed one.
    auto item = std::make_shared<ItemData>(ListExtensions::Random(candidates)->Key);
    item->level = level;
    ItemDataExtensions::SetGrade(*item, gradeStep + 1);
    // The level was drawn without regard to this item, so it is brought down to the item's own
    // maximum.
    if (ItemDataExtensions::IsMaxLevel(*item)) item->level = ItemDataExtensions::GetMaxLevel(*item);

    const auto* table = DataManager::GetTableItemData(item->Key);
    const std::string skinKey = table ? table->itemSkinKey : std::string();
    if (!skinKey.empty() && Util::Math::IsProbability01(ColosseumOpponent::SkinChance(row, skinKey)))
        item->skinKey = skinKey;
    machine->SetItemData(std::move(item));
}

}  // namespace

namespace ColosseumOpponent {

const TablePvPRatingData* DrawTeam(UserData& user) {
    const auto& lines = DataManager::GameData().FactoryLineDataList();
    const auto count = static_cast<std::size_t>(DataManager::GetDefineInt(Define_PVP_PICK_HERO_COUNT));
    user.pvpAIHero.clear();
    // Lines of a class already on the team are drawn again, so the loop counts draws and not
    // heroes. If the draws run out or nothing can be drawn, the team stays smaller than the
    // defined count.
    for (int draw = 0; draw < kClassDraws && user.pvpAIHero.size() < count; ++draw) {
        const auto drawn = FactoryDataExtensions::GetRandomAIData(lines);
        if (!drawn) break;
        if (!HasClass(user, drawn->classType)) user.pvpAIHero.push_back(NewOpponentLine(*drawn));
    }
    user.pvpAIHero = Util::ShuffleList(user.pvpAIHero);

    const auto* row = RatingRow(user);
    if (row) user.pvpAIFactoryPower = row->FactoryPower;
    return row;
}

const TablePvPRatingData* RatingRow(const UserData& user) {
    int index = PvPGradeDataExtensions::GetPvPRatingGrade(user) + PvPGradeDataExtensions::GetPvPGrade(user);
    // A sum below 2 falls back to row 1, while a sum with no row of its own, such as one past the
    // end of the table, takes the last row.
    if (index < kLowestRatingRow) index = kFallbackRatingRow;
    const auto* row = DataManager::GetTablePvPRatingData(index);
    return row ? row : DataManager::GetLastTablePvPRatingData();
}

void Dress(FactoryLineData& line, const TablePvPRatingData& row) {
    if (!line.skinCostumeList.empty()) line.SetCostumeData(ListExtensions::Random(line.skinCostumeList));
    DressItem(FactoryDataExtensions::GetMachineWeapon(line).get(), line.weaponItemDataList, row);
    DressItem(FactoryDataExtensions::GetMachineHelmet(line).get(), line.helmetItemDataList, row);
}

float SkinChance(const TablePvPRatingData& row, std::string_view itemSkinKey) {
    long long key = 0;
    std::from_chars(itemSkinKey.data(), itemSkinKey.data() + itemSkinKey.size(), key);
    // A key of 12200015 leaves 200015, which lies between 200000 and 300000 and so counts as
    // frost. Whatever is outside the poison and frost ranges gets the fire chance, including a key
    // that does not start with a number, as that leaves `key` at 0.
    const long long kind = key % kSkinKindDigits;
    if (kind >= kPoisonSkins && kind < kFrostSkins) return row.PoisonSkinRate;
    if (kind >= kFrostSkins && kind < kFireSkins) return row.FrozenSkinRate;
    return row.FireSkinRate;
}

void OnMatchMade(UserData& user) {
    --user.pvpTicket;
    user.pvpAINickname = DataManager::GetRandomNickName();
    const auto& rate = DataManager::GetDefineValueList(Define_PVP_AI_RATING_RATE);
    const float factor = rate.size() >= 2 ? Util::RandomRange(rate[0], rate[1]) : 1.0f;
    // The opponent's rating is a fixed base plus the player's rating times the factor: with a
    // factor of 0.5, a player at 400 adds 200 to the base. A table with fewer than two values
    // gives a factor of 1.
    user.pvpAIScore = static_cast<int>(DataManager::GetDefineValue(Define_PVP_AI_RATING_DEFALUT) +
                                       factor * static_cast<float>(user.pvpScore));
    user.pvpAIWins = user.pvpAIScore > kStreaklessRating ? Util::RandomRange(0, kLongestOpponentStreak) : 0;
}

}  // namespace ColosseumOpponent
