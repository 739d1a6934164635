/*
 * Draws equipment in three steps that have to run in order: choose owned records, roll a result
 * for each, then write back improvements or coins and save. Picks and results are parallel lists,
 * so an index means the same draw in both. The picks point at the player's own records, which is
 * how the last step changes what is owned. The first two steps share highItemDrawCount: choosing
 * reads it before the rolls, grading reads it after each one.
 */
#include "data/state/shop/ItemBoxDraw.h"

#include "TableKeys/Item.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/tutorial/TutorialData.h"
#include "engine/base/Random.h"

namespace {

// The first two high rolls ever.
constexpr int kFirstHighRoll = 1;
// Compared after the draw has raised the count, so the first roll reads as 1 here while
// FirstHighPick still saw 0 for it.
constexpr int kSecondHighRoll = 2;
constexpr int kNormalQuest = 1;
constexpr int kHighQuest = 2;

bool IsNormal(eRewardType box) {
    return box == eRewardType::NormalEquipment;
}

bool IsTutorialDone(const GameData& game) {
    return game.IsTutorialComplete(eTutorialState::ItemDraw);
}

std::shared_ptr<ItemData> OrElse(std::shared_ptr<ItemData> found, std::shared_ptr<ItemData> otherwise) {
    return found ? std::move(found) : std::move(otherwise);
}

std::shared_ptr<ItemData> RandomOf(const RecordList<ItemData>& items) {
    if (items.empty()) return nullptr;
    return items[static_cast<std::size_t>(Random::Range(0, static_cast<int>(items.size())))];
}

// The result holds the same shared records as the player's list, not copies, so a write through a
// pick reaches the owned item.
RecordList<ItemData> ItemsWhere(GameData& game, auto matches) {
    RecordList<ItemData> found;
    for (const auto& item : game.ItemDataList()) {
        if (matches(*item)) found.push_back(item);
    }
    return found;
}

// Relies on the order of the enum: the last purchased class and those before it count as bought.
bool IsBought(const GameData& game, eClassType classType) {
    return classType <= game.userData.factoryLinePurchaseClassType;
}

bool IsSecondLineBought(GameData& game) {
    const auto& lines = game.FactoryLineDataList();
    return lines.size() > 1 && FactoryDataExtensions::IsBuy(*lines[1]);
}

// Replaces the random pick for the first two high rolls and falls back to it when no item fits the
// rule. The count is not raised here, so while it stands at 0 or 1 every pick of the same box
// falls under the same rule.
std::shared_ptr<ItemData> FirstHighPick(GameData& game, std::shared_ptr<ItemData> pick) {
    const int rolls = game.userData.highItemDrawCount;
    if (rolls == 0) {
        // This rule goes by the second factory line alone and does not ask IsBought for the class.
        const eClassType classType = IsSecondLineBought(game) ? eClassType::Bow : eClassType::Sword;
        return OrElse(RandomOf(ItemsWhere(game,
                                          [classType](const ItemData& item) {
                                              return item.itemType == eItemType::Weapon && item.classType == classType;
                                          })),
                      pick);
    }
    if (rolls == 1) {
        return OrElse(RandomOf(ItemsWhere(game,
                                          [&game](const ItemData& item) {
                                              return item.itemType == eItemType::Weapon &&
                                                     IsBought(game, item.classType);
                                          })),
                      pick);
    }
    return pick;
}

}  // namespace

RecordList<ItemData> ItemBoxDraw::GetRewardItemDataList(GameData& game, eRewardType box, int count) {
    RecordList<ItemData> picks;
    const RecordList<ItemData> candidates =
        ItemsWhere(game, [&game](const ItemData& item) { return IsBought(game, item.classType); });
    for (int i = 0; i < count; ++i) {
        std::shared_ptr<ItemData> pick = RandomOf(candidates);
        // An empty candidate list ends the draw before the tutorial and first-roll rules, so those
        // can replace a pick but never supply a missing one.
        if (!pick) break;
        if (!IsTutorialDone(game)) {
            pick = OrElse(FindByKey(game.ItemDataList(), TableKeys::Item_201010004), pick);
        }
        // Comes after the tutorial item, so in a high box the first-roll rule has the last word.
        if (!IsNormal(box)) pick = FirstHighPick(game, pick);
        // Only the item that is drawn: any roll improves one not owned yet, while an item that a rule replaced keeps
        // its grade.
        if (pick->isLock) pick->gradeLevel = 0;
        picks.push_back(pick);
    }
    return picks;
}

RecordList<ItemData> ItemBoxDraw::GetNewRewardItemDataList(GameData& game, eRewardType box,
                                                           const RecordList<ItemData>& picks) {
    RecordList<ItemData> results;
    for (const auto& pick : picks) {
        std::shared_ptr<ItemData> result =
            IsNormal(box) ? ItemDataExtensions::OnDrawNormal(*pick) : ItemDataExtensions::OnDrawHigh(*pick);
        // The order of the overrides matters: in a high box a first roll made during the tutorial
        // is set to Rare here and then raised to Unique below.
        if (!IsTutorialDone(game)) ItemDataExtensions::SetGrade(*result, static_cast<int>(eGradeType::Rare));
        if (!IsNormal(box)) {
            // Read anew for each pick, because the draw above has just raised it. A first box of
            // ten gives Unique at index 0, Legend at index 1 and leaves the other eight as rolled.
            const int rolls = game.userData.highItemDrawCount;
            if (rolls == kFirstHighRoll) ItemDataExtensions::SetGrade(*result, static_cast<int>(eGradeType::Unique));
            if (rolls == kSecondHighRoll) ItemDataExtensions::SetGrade(*result, static_cast<int>(eGradeType::Legend));
        }
        result->isLock = false;
        results.push_back(std::move(result));
    }
    return results;
}

bool ItemBoxDraw::SaveItemData(GameData& game, eRewardType box, const RecordList<ItemData>& picks,
                               const RecordList<ItemData>& results) {
    bool isImproved = false;
    for (std::size_t i = 0; i < std::min(picks.size(), results.size()); ++i) {
        ItemData& pick = *picks[i];
        const ItemData& result = *results[i];
        // The call stands left of the || so that it runs for each pair; the other way round, the
        // first improvement would stop later results from being stored or paid.
        isImproved = KeepOrPayCoins(game, pick, result) || isImproved;
        game.OnEventQuest(eQuestTimingType::ItemBoxDraw, IsNormal(box) ? kNormalQuest : kHighQuest,
                          static_cast<int>(result.itemType), 1, 1);
    }
    // Reported once after the loop, when the total includes the improvements from the whole box.
    game.OnEventQuest(eQuestTimingType::ItemLv, 0, 0, 0, game.GetTotalItemLevel());
    DataManager::SaveData(0);
    return isImproved;
}

bool ItemBoxDraw::KeepOrPayCoins(GameData& game, ItemData& pick, const ItemData& result) {
    // An equal grade is no improvement: owned 3 against a result of 3 pays coins, against 4 it
    // replaces the item.
    if (pick.gradeLevel < result.gradeLevel) {
        ItemDataExtensions::SetItem(pick, result);
        game.UpdateItemFactoryPower();
        pick.noticeMarkType = eNoticeIconMarkType::New;
        return true;
    }
    int& coins = result.itemType == eItemType::Helmet ? game.userData.helmetCoin : game.userData.weaponCoin;
    coins = SaturateAdd(coins, ItemDataExtensions::GetGradeValue(result));
    return false;
}
