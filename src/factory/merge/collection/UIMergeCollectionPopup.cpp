/*
 * Shows the stone table as a grid of icons with a detail panel and the bonus texts beneath one
 * popup. OnRenewal fills the icons in table order, reusing those already made, and then clicks the
 * first one. A click climbs from the icon to its popup, which rewrites the details, and the icon
 * then marks itself. What counts as discovered is decided by comparing a row's step with the
 * highest step in the save.
 */
#include "factory/merge/collection/UIMergeCollectionPopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "core/Util.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIMergeCollectionIcon);
REGISTER_COMPONENT(UIMergeCollectionPopup);
REGISTER_COMPONENT(UIMergeStoneBookFrame);

namespace {
using namespace TableKeys;

constexpr int kIconsPerLine = 3;
constexpr const char* kUnknown = "???";

bool IsDiscovered(const TableMergeData& row) {
    return row.step <= DataManager::UserData().discoveryMergeItemStep;
}

std::string Green(std::string_view text) {
    return UtilRichText::SetColor(text, "00FF00");
}

// Activates the copy, so the pattern itself can stay hidden in the scene.
Node* CopyInto(Node* parent, const Node* pattern) {
    Node* copy = pattern->Clone(parent);
    copy->SetActive(true);
    return copy;
}
}  // namespace

void UIMergeCollectionIcon::SetData(const TableMergeData& row) {
    // Keeps a pointer and not a copy, so the table row must outlive the icon.
    mergeData = &row;
    icon->SetSprite(row.spriteName);
    inner->SetActive(icon->GetSprite() != nullptr);
    // White leaves the sprite's own colours and black turns it into a silhouette. With step 4
    // discovered, the row of step 5 is black and covered.
    icon->SetColor(Color::Hex(IsDiscovered(row) ? 0xffffff : 0x000000));
    disablePannel->SetActive(!IsDiscovered(row));
}

void UIMergeCollectionIcon::SetSelected(bool isSelected) {
    selectBox->SetActive(isSelected);
}

void UIMergeCollectionIcon::OnClick() {
    auto* popup = GetNode()->GetComponentInParent<UIMergeCollectionPopup>();
    // An icon that fills up the last line without a row of its own has no data and ignores the
    // click.
    if (!mergeData || !popup) return;
    popup->SetDetailInfo(*mergeData);
    // Must follow SetDetailInfo, which clears the selection of the whole grid, this icon included.
    SetSelected(true);
}

void UIMergeCollectionIcon::Bind(Binder& bind) {
    bind.Field("Inner", inner);
    bind.Field("Icon", icon);
    bind.Field("Cover", disablePannel);
    bind.Field("SelectBox", selectBox);
    bind.Action("OnClick", &UIMergeCollectionIcon::OnClick);
}

void UIMergeCollectionPopup::OnRenewal() {
    std::size_t index = 0;
    for (const TableMergeData& row : DataManager::Instance()->TableMergeDictionary) GetNextIcon(index++).SetData(row);
    // Each renewal moves the selection back to the first stone. The check covers an empty table.
    if (!IconList.empty()) IconList.front()->OnClick();
    SetBonusInfo();
}

void UIMergeCollectionPopup::SetDetailInfo(const TableMergeData& row) {
    for (UIMergeCollectionIcon* icon : IconList) icon->SetSelected(false);
    detailIcon->SetData(row);

    const bool isKnown = IsDiscovered(row);
    levelText->SetText(Format(LocalizeManager::Localize(Localize_Popup31), row.step));
    nameText->SetText(isKnown ? LocalizeManager::Localize(row.nameKey) : kUnknown);
    // A known stone with a power of 30 adds a green + 30 to the label, an unknown one adds plain
    // question marks.
    powerText->SetText(LocalizeManager::Localize(Localize_Popup6) +
                       (isKnown ? Green(Format(" + {0}", row.upgradePower)) : Format(" {0}", kUnknown)));
}

void UIMergeCollectionPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("Content", layout);
    bind.Field("Line", mergeCollectionLine);
    bind.Field("Stone", templateIcon);
    bind.Field("DetailIcon", detailIcon);
    bind.Field("TextLevel", levelText);
    bind.Field("TextName", nameText);
    bind.Field("TextPower", powerText);
    bind.Field("TextDescription", popupDescriptionText);
    bind.Field("TextBonus", currentBonusText);
    bind.Field("TextProgress", collectionProgressText);
}

// One call adds at most one line, so indices must be asked for in sequence. With 7 rows, index 6
// creates the third line and IconList ends up with 9 entries.
UIMergeCollectionIcon& UIMergeCollectionPopup::GetNextIcon(std::size_t index) {
    if (index >= IconList.size()) {
        Node* line = CopyInto(layout, mergeCollectionLine);
        for (int i = 0; i < kIconsPerLine; ++i) {
            IconList.emplace_back(CopyInto(line, templateIcon)->GetComponent<UIMergeCollectionIcon>());
        }
    }
    return *IconList[index];
}

void UIMergeCollectionPopup::SetBonusInfo() {
    const GameData& game = DataManager::GameData();
    // The step's share is rounded up and the total below is rounded down: 0.125 shows as 13 here,
    // but as 12 in the total.
    const int percentPerStep = CeilToInt(DataManager::GetDefineValue(Define_MERGE_COLLECTION_GOLDINCREASE) * 100);
    popupDescriptionText->SetText(Format(LocalizeManager::Localize(Localize_MergeCollection2), percentPerStep));
    currentBonusText->SetText(Green(Format(" X {0}%", FloorToInt(game.mergeCollectionBonus * 100))));
    // The highest step stands for the number of stones found, which relies on steps running from 1
    // without gaps.
    collectionProgressText->SetText(Format(LocalizeManager::Localize(Localize_MergeCollection3),
                                           Green(ToText(game.userData.discoveryMergeItemStep)),
                                           DataManager::Instance()->TableMergeDictionary.size()));
}

void UIMergeStoneBookFrame::Bind(Binder& bind) {
    bind.Action("OnClick", &UIMergeStoneBookFrame::OnClick);
}

void UIMergeStoneBookFrame::OnClick() {
    UIPopupManager::Instance()->SetPopup<UIMergeCollectionPopup>()->OnBuild();
}
