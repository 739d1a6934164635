/*
 * Lists the stones on the board by kind, with their amounts, in rows of a recycling list. OnEnter
 * takes the counts from the save, and each row then picks its own part of them by its index.
 */
#include "factory/merge/collection/UIMergeStoneFrame.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(UIMergeStoneRewardItem);
REGISTER_COMPONENT(UIMergeStoneHolizontalFrame);
REGISTER_COMPONENT(UIMergeStoneFrame);

void UIMergeStoneRewardItem::OnEnter(const MergeItemRewardData& entry) {
    if (const TableMergeData* row = DataManager::GetTableMergeData(entry.Key)) ImageStone->SetSprite(row->spriteName);
    TextAmount->SetText(Format("X {0}", entry.Amount));
}

void UIMergeStoneRewardItem::Bind(Binder& bind) {
    bind.Field("ImageStone", ImageStone);
    bind.Field("TextAmount", TextAmount);
}

void UIMergeStoneHolizontalFrame::OnEnter(std::span<const MergeItemRewardData> entries) {
    // Slots past the last entry are switched off, since a recycled row may have shown more before.
    // With 3 slots and 1 entry, two are hidden.
    for (std::size_t i = 0; i < Items.size(); ++i) {
        Items[i]->SetActive(i < entries.size());
        if (i < entries.size()) Items[i]->OnEnter(entries[i]);
    }
}

void UIMergeStoneHolizontalFrame::Bind(Binder& bind) {
    bind.Field("Items", Items);
}

void UIMergeStoneFrame::Inits() {
    isShow = false;
    SetActive(false);
    SceneObjectAnimation->SetActive(false);
}

void UIMergeStoneFrame::SetShow() {
    isShow = true;
    SetActive(true);
}

void UIMergeStoneFrame::OnEnter() {
    MergeItemDataList = GameData_MergeItem_Extensions::GetRewardList(DataManager::GameData().MergeItemList());
    const int perRow = HolizontalFrame->GetItemCount();
    // Rounds up so a partial row still counts: 7 kinds at 3 per row give (7 + 2) / 3 = 3. The row
    // pattern must hold at least one item, as it is the divisor.
    const int rows = (static_cast<int>(MergeItemDataList.size()) + perRow - 1) / perRow;
    ScrollView->Reload<UIMergeStoneHolizontalFrame>(rows, [this, perRow](UIMergeStoneHolizontalFrame& row, int index) {
        // Row 2 at 3 per row starts at entry 6. It gets all that remain and shows what fits.
        row.OnEnter(std::span(MergeItemDataList).subspan(static_cast<std::size_t>(index) * perRow));
    });
    ScrollView->SetOffset(0);
}

bool UIMergeStoneFrame::Dramatic() {
    // The return value tells the caller whether there is an appearance to wait for.
    if (isShow) SceneObjectAnimation->SetActive(true);
    return isShow;
}

void UIMergeStoneFrame::Bind(Binder& bind) {
    bind.Field("List", ScrollView);
    bind.Field("StoneRow", HolizontalFrame);
    bind.Field("Highlight", SceneObjectAnimation);
}
