/*
 * Shows one cell and settles what a stone dropped on it does to the save. OnToDrop ends the drag,
 * lets OnDropProcess move, swap or merge, and then renews the whole stage so the views follow;
 * automatic merges call OnDropProcess directly. A merge upgrades the lower stone's record and
 * removes the dropped one, then plays the effect and, for a step not reached before, gives the
 * discovery reward. The combo counter is an engine service, shared by all cells.
 */
#include "factory/merge/board/MergeSlot.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Sound.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/merge/MergeData.h"
#include "data/state/quest/QuestData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/Engine.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "factory/merge/board/MergeDramatic.h"
#include "factory/merge/board/MergeItem.h"
#include "factory/merge/collection/UIDiscoveryNewMergeItem.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/SoundManager.h"
#include "flow/states/GameStateManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(MergeSlot);

namespace {
using namespace TableKeys;

constexpr int kLastStepFontSize = 45;

// Merges that follow each other closely, on whichever cells, climb a scale.
class Combo final {
public:
    void OnMerge() {
        // Each merge restarts the two second wait, so the count falls back to zero only after a
        // pause that long.
        waiting.Kill();
        waiting = Routines::Run(CorMergeWait());
        // The first merge gives 1 and plays entry 0. The ninth in a row is held at 8 and plays
        // entry 7 again, the last of the eight sounds.
        mergeCount = std::min(mergeCount + 1, kSounds.size());
        SoundManager::OnPlay(eGameState::Merge, kSounds[mergeCount - 1]);
    }

private:
    static constexpr float kWindowSeconds = 2;
    static constexpr std::array kSounds{Sound_SFXMerge2, Sound_SFXMerge3, Sound_SFXMerge4, Sound_SFXMerge5,
                                        Sound_SFXMerge6, Sound_SFXMerge7, Sound_SFXMerge8, Sound_SFXMerge9};

    Routine CorMergeWait() {
        co_await Seconds(kWindowSeconds);
        mergeCount = 0;
    }

    std::size_t mergeCount = 0;
    RoutineHandle waiting;
};

// Waits for the discovery popup to close, so that the unlocks do not come while it is still
// showing.
void OnDiscoveryClosed() {
    using enum eContentUnlock;
    EventManager::Instance()->OnEvent(eMessage::OnNewDiscoveryMergeStone);
    for (const eContentUnlock content : {AutoMerge, MergeCollection, SuperMerge}) {
        ContentUnlockManager::Instance()->UnlockContent(content);
    }
}

void OnDiscoveryMergeItem(const TableMergeData& row) {
    UserData& user = DataManager::UserData();
    // Each step pays once: a stone at or below the highest step reached gets neither jewels nor
    // popup.
    if (user.discoveryMergeItemStep >= row.step) return;

    user.discoveryMergeItemStep = row.step;
    GameData_User_Extensions::SetMergeCollectionBonus(user);
    GameData_User_Extensions::AddJewel(user, row.rewardJewel);
    UIPopupManager::Instance()
        ->SetPopup<UIDiscoveryNewMergeItem>()
        ->SetItemSprite(ResourceManager::GetSprite(row.spriteName))
        ->SetItemSpec(row.upgradePower)
        ->SetItemName(LocalizeManager::Localize(row.nameKey))
        ->SetRewardJewel(row.rewardJewel)
        ->OnCloseCallback(OnDiscoveryClosed)
        ->OnBuild();
}
}  // namespace

void MergeSlot::OnEnter(std::shared_ptr<::MergeSlotData> cell) {
    MergeSlotData = std::move(cell);
    OnRenewal();
}

void MergeSlot::OnRenewal() {
    // The plain sprite stays hidden while the skeleton is still playing the cell's appearance, so
    // a renewal in between does not show both.
    SpriteSlot->SetActive(!SkeletonAnimation->ActiveSelf());
    SetTargetSlot(false);
    SetEqualSlot(false);
}

void MergeSlot::SetTargetSlot(bool isTarget) {
    SpriteTarget->SetActive(isTarget);
}

void MergeSlot::SetEqualSlot(bool isEqual) {
    SpriteEquals->SetActive(isEqual);
}

void MergeSlot::OnCreateAnimation() {
    SpriteSlot->SetActive(false);
    SkeletonAnimation->SetActive(true);
    TrackEntry* entry = SkeletonAnimation->SetAnimation("animation", false);
    if (!entry) return;
    // The animation does not loop; at its end the plain sprite takes over from the skeleton.
    entry->Complete.Add([this] {
        SpriteSlot->SetActive(true);
        SkeletonAnimation->SetActive(false);
    });
}

void MergeSlot::OnDragEnter() {
    // The effect covers the stone in the cell, so it must not go on playing once another stone is
    // carried over it.
    MergeDramatic->Stop();
}

void MergeSlot::OnToDrop() {
    MergeItem* dropped = MergeItem::Dragged();
    if (!dropped || isLock) return;
    // The stone has to be fetched before this, because Dragged goes by the selection. It must be
    // cleared before the renewal, which would pass over a stone still being carried.
    ItemDragAndDrop::ClearSelection();
    OnDropProcess(*dropped);
    GameStateManager::Instance()->OnRenewal();
}

void MergeSlot::OnDropProcess(MergeItem& dropped) {
    MergeItemData& stone = *dropped.MergeItemData;
    const auto target = DataManager::GameData().GetMergeItemData(MergeSlotData->cellPosition);
    if (!target) {
        stone.cellPosition = MergeSlotData->cellPosition;
    } else if (target->Key != stone.Key) {
        // Only the positions change hands, so each stone keeps its Guid and view, and the renewal
        // slides both across.
        std::swap(stone.cellPosition, target->cellPosition);
    } else if (target->Guid != stone.Guid) {
        OnMerge(*target, dropped);
    }
}

void MergeSlot::Bind(Binder& bind) {
    bind.Field("SpriteSlot", SpriteSlot);
    bind.Field("SpriteTarget", SpriteTarget);
    bind.Field("SpriteEquals", SpriteEquals);
    bind.Field("SkeletonAnimation", SkeletonAnimation);
    bind.Field("MergeDramatic", MergeDramatic);
    bind.Value("isLock", isLock);
}

void MergeSlot::OnMerge(MergeItemData& target, MergeItem& dropped) {
    GameData& game = DataManager::GameData();
    if (game.IsTutorial()) TutorialManager::Instance()->OnEvent(eMessage::TutorialMergeDrop);

    const TableMergeData& row = *dropped.TableMergeData;
    // A stone without a successor cannot merge; both records stay as they are and the dropped one
    // returns to its cell.
    if (row.nextItemKey.empty()) {
        const std::string isLastStep = LocalizeManager::Localize(Localize_ToastMassage06);
        return UIToastManager::Instance()->SetToastText(isLastStep)->SetFontSize(kLastStepFontSize)->OnBuild();
    }

    target.Key = row.nextItemKey;
    // Emptying the view's pointer marks the view for the next DespawnMergeItemAll, while the old
    // pointer names the record to erase. The stone may be destroyed here, so it must not be used
    // afterwards.
    std::erase(game.MergeItemList(), std::exchange(dropped.MergeItemData, nullptr));
    Engine::Current().Service<Combo>().OnMerge();

    const TableMergeData* next = DataManager::GetTableMergeData(target.Key);
    // Without a table row for the new key the merge stands, but there is no quest progress, effect
    // or discovery.
    if (!next) return;
    game.OnEventQuest(eQuestTimingType::Merge, 0, 0, 1, next->step);
    MergeDramatic->Dramatic_Merge(ResourceManager::GetSprite(row.spriteName),
                                  ResourceManager::GetSprite(next->spriteName));
    OnDiscoveryMergeItem(*next);
}
