/*
 * Carries a dropped stone through its whole use. OnToDrop hides it and opens the reinforce popup;
 * each path there leads to CallBackEnchant, the video one after watching and the jewel one after a
 * look at the balance. That opens the item draw, whose ok action ends in
 * CallbackItemGachaComplete, where the stone's record is removed and the game saved. selectItem
 * holds the stone between these steps, and whichever ending comes, closing or spending, empties
 * it.
 */
#include "factory/merge/reinforce/UIStageStateBaseMergeSection.h"

#include "TableKeys/Define.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/item/ItemData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/quest/QuestData.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "factory/merge/board/MergeItem.h"
#include "factory/merge/board/MergeSlot.h"
#include "factory/merge/board/StageStateMerge.h"
#include "factory/merge/reinforce/UIItemGachaPopup.h"
#include "factory/merge/reinforce/UIMergePopupReinforce.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/EnumNames.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "flow/states/GameStateManager.h"
#include "progression/items/reveals/UIItemUpgradeEffectPopup.h"
#include "shop/UISimpleShopPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIStageStateMergeHelmetSection);
REGISTER_COMPONENT(UIStageStateMergeWeaponSection);

namespace {
using namespace TableKeys;

constexpr float kReturnHeight = 2;
constexpr float kReturnSeconds = 0.25f;

void TellTutorial(eMessage message) {
    if (DataManager::GameData().IsTutorial()) TutorialManager::Instance()->OnEvent(message);
}

// The two quest events count differently: the first reports one more upgrade for this class and
// type, the second the total level now reached over the items.
void CountUpgrade(const ItemData& item) {
    GameData& game = DataManager::GameData();
    game.UpdateItemFactoryPower();
    game.OnEventQuest(eQuestTimingType::ItemUpgrade, static_cast<int>(item.classType), static_cast<int>(item.itemType),
                      1, 1);
    game.OnEventQuest(eQuestTimingType::ItemLv, 0, 0, 0, game.GetTotalItemLevel());
}

// Runs when the effect popup closes. The stone's grade and power are still those that
// CallBackEnchant stored, as the stone's own record is gone by then. Only the log and the tutorial
// hang on this moment; progress that must not be lost belongs in CountUpgrade.
void OnUpgradeShown(const ItemData& item, int retryCount) {
    const GameData& game = DataManager::GameData();
    using namespace LogParameterName;
    LogManager::SetEvent(LogData::Create(LogEvent_Game_Action_ItemUpgrade)
                             .SetParametor({{ITEM_CLASS, NameOf(item.classType)},
                                            {ITEM_TYPE, NameOf(item.itemType)},
                                            {ITEM_GRADE, item.gradeLevel},
                                            {ITEM_LEVEL, item.level},
                                            {ITEM_UPGRADE_STONE_GRADE_LEVEL, game.CurrentMergeUpgradeGradeLevel},
                                            {ITEM_UPGRADE_STONE_EXP, game.CurrentMergeUpgradePower},
                                            {ITEM_UPGRADE_RETRY_COUNT, retryCount}}));
    TellTutorial(eMessage::TutorialMergeItemUpgrade);
}
}  // namespace

void UIStageStateBaseMergeSection::OnToDrop() {
    MergeItem* stone = MergeItem::Dragged();
    // A drag without a stone, or a stone without its record or table row, is turned away before
    // anything has changed.
    if (!stone || !stone->MergeItemData || !stone->TableMergeData) return;

    ItemDragAndDrop::ClearSelection();
    selectItem = stone;
    // Hidden and not removed: its record stays in the merge list, so OnClosePath can bring it
    // back.
    stone->SetActive(false);
    StageStateMerge::Find()->SetBeingSpent(stone);
    TellTutorial(eMessage::TutorialMergeSectionDrop);
    UIPopupManager::Instance()
        ->SetPopup<UIMergePopupReinforce>()
        ->SetData(*stone->TableMergeData)
        ->OnJewelCallback([this] { OnJewelPath(); })
        ->OnOkCallback([this] { CallBackEnchant(1); })
        ->OnConsumCallback([this] { OnVideoPath(); })
        ->OnCloseCallback([this] { OnClosePath(); })
        ->OnBuild();
}

void UIStageStateBaseMergeSection::OnVideoPath() {
    // Asked before the video starts, so that nobody watches one when no item could take the stone.
    if (GetCandidates().empty()) return;
    // The section may be gone by the time the video ends, hence the Ref that is tested before use.
    const auto onWatched = [self = Ref(this)] {
        if (self) self->CallBackEnchant(DataManager::GetDefineInt(Define_MERGE_UPGRADE_POWER_BONUS_RATE_ADS));
    };
    AdsManager::Instance()->ShowRewardVideoAds(onWatched, LogEvent_AD_PieceX2_Watch);
}

// Only compares the cost with the balance and takes nothing; the cost travels on to the draw as
// jewels owed. At a cost of 50, a balance of 50 goes on and 49 opens the shop instead.
void UIStageStateBaseMergeSection::OnJewelPath() {
    if (GetCandidates().empty()) return;
    const int cost = DataManager::GetDefineInt(Define_MERGE_UPGRADE_POWER_COST_JEWEL);
    if (cost > DataManager::UserData().jewel) return UISimpleShopPopup::Open();
    LogManager::SetEventPurchaseJewel(LogData::Create(LogEvent_Purchase_Gem_ItemGemUpgrade), cost);
    CallBackEnchant(DataManager::GetDefineInt(Define_MERGE_UPGRADE_POWER_BONUS_RATE_JEWEL), cost);
}

void UIStageStateBaseMergeSection::OnClosePath() {
    CloseContent();
    // Empty once the stone has been spent, so a popup that closes after that sends nothing back to
    // the board.
    const MergeItem* stone = std::exchange(selectItem, nullptr);
    if (!stone || !stone->MergeItemData) return;

    Node* node = stone->GetNode();
    // The stone reappears at the section and hops from there to the cell that its record still
    // names. The renewal waits for the landing.
    node->SetPosition(GetNode()->Position());
    node->SetActive(true);
    const MergeSlot* home = StageStateMerge::Find()->GetMergeSlot(stone->MergeItemData->cellPosition);
    if (!home) return;
    Tweens::Jump(node, home->GetNode()->Position(), kReturnHeight, 1, kReturnSeconds).OnComplete([] {
        GameStateManager::Instance()->OnRenewal();
    });
}

// Also empty when the popup is closed or the stone is gone, so one test for emptiness covers these
// cases for the callers. In a helmet section, a hero with four helmets, one locked and one at its
// top level, yields two candidates.
RecordList<ItemData> UIStageStateBaseMergeSection::GetCandidates() const {
    const auto* popup = UIPopupManager::Instance()->FindPopup<UIMergePopupReinforce>();
    if (!popup || !selectItem || !selectItem->MergeItemData) return {};

    RecordList<ItemData> candidates;
    for (const auto& item : DataManager::GameData().ItemDataList()) {
        const bool isOfKind = ItemType == eItemType::None || item->itemType == ItemType;
        if (isOfKind && item->classType == popup->GetClassType() && UIMergePopupReinforce::IsUpgradable(*item)) {
            candidates.push_back(item);
        }
    }
    return candidates;
}

// Asks for the candidates afresh, because a video may lie between the click and this call. The
// test for none also guards selectItem, which is used below without another check.
void UIStageStateBaseMergeSection::CallBackEnchant(int powerFactor, int jewelsOwed) {
    RecordList<ItemData> candidates = GetCandidates();
    if (candidates.empty()) return;

    GameData& game = DataManager::GameData();
    const TableMergeData& row = *selectItem->TableMergeData;
    // Kept in the game data because the draw's title and the later log entry read them from there.
    // A stone of power 40 at factor 2 is stored as 80.
    game.CurrentMergeUpgradeGradeLevel = row.step;
    game.CurrentMergeUpgradePower = SaturateMultiply(row.upgradePower, powerFactor);

    auto* draw = UIPopupManager::Instance()->SetPopup<UIItemGachaPopup>();
    draw->SetListData(std::move(candidates))
        ->SetTitle(ToText(game.CurrentMergeUpgradePower))
        ->SetJewelsOwed(jewelsOwed)
        ->OnOkCallback([this, draw] {
            // Read only when the draw is confirmed: neither the chosen item nor the number of
            // retries exists while the popup is being built.
            DataManager::GameData().CurrentUpgradeItemData = draw->SelectItemData;
            CallbackItemGachaComplete(draw->RetryCount());
        })
        ->OnBuild();
    // Lets the next opening of the reinforce popup roll for a bonus; ShowMergeData lowered the
    // flag when this one opened.
    game.userData.isShowMergeBonus = true;
}

void UIStageStateBaseMergeSection::CallbackItemGachaComplete(int retryCount) {
    GameData& game = DataManager::GameData();
    // Emptied first, so that a close that follows finds no stone to send home.
    MergeItem* stone = std::exchange(selectItem, nullptr);
    // Takes the record from the piece on the board and from the saved list in one go. A piece
    // without a record is refused by OnToDrop, so it cannot be spent twice.
    std::erase(game.MergeItemList(), std::exchange(stone->MergeItemData, nullptr));

    UIPopupManager::Instance()
        ->SetPopup<UIItemUpgradeEffectPopup>()
        ->SetData(game.CurrentUpgradeItemData)
        ->OnCloseCallback([item = game.CurrentUpgradeItemData, retryCount] { OnUpgradeShown(*item, retryCount); })
        ->OnBuild();
    // The item has its experience now, and the show may never reach its end.
    CountUpgrade(*game.CurrentUpgradeItemData);
    // Comes after the record has left the list, so what is redrawn no longer counts the stone.
    GameStateManager::Instance()->OnRenewal();
    // Or else a killed game would offer the draw again.
    DataManager::SaveData();
}
