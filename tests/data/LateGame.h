// A player far into the game, built on the game's own tables, for whatever needs a document of full size.
#pragma once

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/pvp/PvPData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/shop/ShopDailyData.h"
#include "data/state/skill/SkillData.h"

// Fills the current game's state in place and does not save it. The tables are initialised first
// because the rewards, skills and merge items below take their keys from table rows.
inline void StartLateGame() {
    DataManager& tables = *DataManager::Instance();
    tables.Initialize();
    GameData& game = DataManager::GameData();
    UserData& user = game.userData;

    user.level = 90;
    user.stageData.currentStage = user.stageData.bestStage = 1234;
    // About 10^92, far beyond any built-in integer, so whatever reads this state has to handle big
    // numbers.
    user.gold_inf = user.bestGold_inf = Infinite::Math::Pow(1.7f, 400);
    // Hangul takes several bytes a character in UTF-8, so the document also carries text outside
    // ASCII.
    user.pvpNickname = "황동의 공장장";
    for (const auto& line : user.factoryLineDataList) {
        FactoryDataExtensions::SetPurchaseFactory(*line);
        FactoryDataExtensions::InitializeMachineData(*line);
        FactoryDataExtensions::LevelUp(*line, 1500);
        user.pvpPickHero.push_back(line);
        user.pvpAIHero.push_back(line);
        user.PvPTeamSet.push_back(std::make_shared<PvPTeamData>(0, line->classType));
    }
    for (const auto& item : user.itemDataList) game.AddReward({eRewardType::RandomEquip_Grade5, 1, item->Key});
    for (const auto& row : tables.TableSkillDictionary)
        user.skillDataList.push_back(std::make_shared<SkillData>(row.Key));
    for (const auto& row : tables.TableMergeDictionary) game.AddReward({eRewardType::MergeStone, 3, row.Key});
    // The slots must exist before the loop, which places one item in the cell of each. That fills
    // the board with the merge table's last row, so the table must not be empty.
    game.SetMergeSlotData(20);
    for (const auto& slot : user.mergeSlotList) {
        user.mergeItemList.push_back(std::make_shared<MergeItemData>(tables.TableMergeDictionary.back().Key));
        user.mergeItemList.back()->cellPosition = slot->cellPosition;
    }
    // Replaces each raid's results with 200 wins, which makes these lists long.
    for (const auto& raid : user.raidDataList) raid->resultList.assign(200, true);
    ShopDailyDataExtensions::ReflashDataList(user.shopDailyList);
    ShopDailyGearExtensions::ReflashDailyGear(user.dailyGearList);
    ShopDailyRelicExtensions::ReflashDailyRelic(user.dailyRelicData);
}
