// The player's lines as a whole: making them, finding one, and picking a colosseum team.
#include "data/state/factory/FactoryLineData.h"

#include <algorithm>
#include <utility>

#include "TableKeys/Define.h"
#include "core/Collections.h"
#include "core/bus/eGameState.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/RecordSearch.h"
#include "data/state/UserData.h"
#include "data/state/pvp/PvPData.h"
#include "data/state/skin/SkinData.h"

namespace FactoryDataExtensions {
namespace {

// Goes by bestLevel instead of the purchase flags, so a line whose bestLevel is still 0 counts as
// never bought.
bool WasEverBought(const FactoryLineData& line) {
    return line.bestLevel > 0;
}

// With World the walk stops at lines that pass IsBuy, with other states at lines whose bestLevel
// is above 0. IsBuy looks at the current battle state itself, so even a World walk goes by
// isFirstBuy during a raid or boss challenge.
std::shared_ptr<FactoryLineData> GetNeighbour(const FactoryLineData& from, eGameState state, eWalk direction) {
    return FindNeighbour(DataManager::GameData().FactoryLineDataList(), from.Key, direction,
                         state == eGameState::World ? IsBuy : WasEverBought);
}

}  // namespace

std::shared_ptr<FactoryLineData> GetNextFactoryLineData(const FactoryLineData& line, eGameState state) {
    return GetNeighbour(line, state, eWalk::Forward);
}

std::shared_ptr<FactoryLineData> GetPrevFactoryLineData(const FactoryLineData& line, eGameState state) {
    return GetNeighbour(line, state, eWalk::Back);
}

// Fills `team` and the user's PvPTeamSet in step, so entry i of one has the class of entry i of
// the other. Until the axe line has a bestLevel above 0, both keep what they held.
void SetPvPHero(LineList& team) {
    // The colosseum opens with the axe line.
    const auto axeLine = DataManager::GameData().GetFactoryLineData(eClassType::Axe);
    if (!axeLine || !WasEverBought(*axeLine)) return;

    UserData& user = DataManager::UserData();
    team.clear();
    user.PvPTeamSet.clear();
    user.PvPChange = {};

    // A copy, because the loop erases from it and the player's own list must keep its lines.
    LineList candidates = user.factoryLineDataList;
    // The team can end up shorter than the defined count: the loop also stops when no candidate
    // with a bestLevel above 0 remains.
    while (std::ssize(team) < DataManager::GetDefineInt(TableKeys::Define_PVP_PICK_HERO_COUNT)) {
        const auto pick = GetRandomData(candidates);
        if (!pick) return;
        // Drops every line of the picked class, so no class joins twice and the candidates shrink
        // on each pass.
        std::erase_if(candidates, [&](const auto& line) { return line->classType == pick->classType; });
        // The size is read before the push below, so the first pick gets position 0.
        user.PvPTeamSet.push_back(std::make_shared<PvPTeamData>(static_cast<int>(team.size()), pick->classType));
        team.push_back(pick);
    }
}

std::shared_ptr<FactoryLineData> GetRandomData(const LineList& lines) {
    return ListExtensions::Random(FindAll(lines, WasEverBought));
}

// Unlike GetRandomData, this draws from the whole list, whatever the lines' bestLevel.
std::shared_ptr<FactoryLineData> GetRandomAIData(const LineList& lines) {
    return ListExtensions::Random(lines);
}

}  // namespace FactoryDataExtensions

void GameData::InitializeData_Factory() {
    // A list that already holds lines is kept as it is, even if the table has rows it lacks.
    if (!userData.factoryLineDataList.empty()) return;
    for (const auto& row : DataManager::Instance()->TableFactoryLineDictionary) AddFactoryLine(row.Key);
}

void GameData::OnStart_Factory() {
    for (const auto& line : userData.factoryLineDataList) {
        FactoryDataExtensions::UpdateItemData(*line);
        FactoryDataExtensions::UpdateSkinData(*line);
    }
    // Runs last, once each line has its items and skins refreshed.
    UpdateFactoryLineListAbility();
}

RecordList<FactoryLineData>& GameData::FactoryLineDataList() {
    return userData.factoryLineDataList;
}

void GameData::AddFactoryLine(std::string_view key) {
    // A key already in the list adds nothing, which keeps one line per key.
    if (FindByKey(userData.factoryLineDataList, key)) return;
    auto line = std::make_shared<FactoryLineData>(key);
    FactoryDataExtensions::UpdateSkinData(*line);
    FactoryDataExtensions::UpdateItemData(*line);
    userData.factoryLineDataList.push_back(std::move(line));
}

std::shared_ptr<FactoryLineData> GameData::GetFactoryLineData(eClassType classType) const {
    return FindFirst(userData.factoryLineDataList,
                     [classType](const auto& line) { return line.classType == classType; });
}

bool GameData::IsFullFactoryLine() const {
    return static_cast<float>(userData.factoryLineDataList.size()) >
           DataManager::GetDefineValue(TableKeys::Define_FACTORYLINE_MAX_COUNT);
}

// Counts the lines ahead of the first one with isFirstBuy unset, so flags of true, true, false,
// true give 2. With no such line the result is the whole size.
int GameData::GetOpenFactoryLineCount() const {
    const auto& lines = userData.factoryLineDataList;
    return static_cast<int>(std::ranges::find_if(lines, [](const auto& line) { return !line->isFirstBuy; }) -
                            lines.begin());
}

// Gives the skin to the first line whose costume list holds its key; if none does, nothing
// changes. The skin must not be null, as its key is read.
void GameData::EquipSkinCostumeData(const std::shared_ptr<SkinData>& skin) {
    const auto wearer = FindFirst(userData.factoryLineDataList, [&](const auto& line) {
        return FindByKey(line.skinCostumeList, skin->Key) != nullptr;
    });
    if (wearer) wearer->SetCostumeData(skin);
}
