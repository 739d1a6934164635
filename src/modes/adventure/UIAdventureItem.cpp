/*
 * Shows one adventure milestone and opens its reward card on a tap. OnEnter takes the milestone
 * and looks up its table row, then OnRenewal draws both, and can be called again to redraw after
 * the progress or the claim changes. The card that opens depends on whether the stage is a boss
 * stage.
 */
#include "modes/adventure/UIAdventureItem.h"

#include "data/DataManager.h"
#include "data/state/world/AdventureMilestones.h"
#include "data/state/world/StageData.h"
#include "data/tables/records/ProgressTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "modes/adventure/UIAdventureRewardInfoPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/widgets/ButtonEx.h"

REGISTER_COMPONENT(UIAdventureItem);

namespace {

// A world's boss milestone stands out: larger, and on a crimson badge.
constexpr Color kBossBadge = Color::Bytes(208, 15, 88);
// The pressed scale is below the resting one in both pairs, so a milestone shrinks under the
// finger: 0.8 to 0.75, or 1.05 to 1 for a boss.
constexpr float kFrameScale = 0.8f, kPressedScale = 0.75f;
constexpr float kBossFrameScale = 1.05f, kBossPressedScale = 1;

}  // namespace

void UIAdventureItem::Bind(Binder& bind) {
    bind.Field("GoFrame", GoFrame);
    bind.Field("GoButtonReward", GoButtonReward);
    bind.Field("GoButtonLock", GoButtonLock);
    bind.Field("GoButtonComplete", GoButtonComplete);
    bind.Field("GoBossIcon", GoBossIcon);
    bind.Field("ImageItemIcon", ImageItemIcon);
    bind.Field("ImageLine", ImageLine);
    bind.Field("ImageStage", ImageStage);
    bind.Field("TextItemCount", TextItemCount);
    bind.Field("TextStage", TextStage);
    bind.Field("ButtonAnimationFrame", ButtonAnimationFrame);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Action("OnRewardClick", &UIAdventureItem::OnRewardClick);
}

void UIAdventureItem::OnEnter(std::shared_ptr<AdventureItemData> milestone) {
    // Shared with the owner of the milestone rather than copied, so a later OnRenewal reads the
    // current isReward.
    Milestone = std::move(milestone);
    MilestoneRow = DataManager::GetTableAdventureItemData(Milestone->Key);
    // OnRenewal returns early when the table has no row for the key. Hiding the three state nodes
    // first keeps a reused item from showing the state of its previous milestone.
    GoButtonReward->SetActive(false);
    GoButtonLock->SetActive(false);
    GoButtonComplete->SetActive(false);
    OnRenewal();
}

void UIAdventureItem::OnRenewal() {
    if (!Milestone || !MilestoneRow) return;
    const TableAdventureItemData& row = *MilestoneRow;
    const bool isReached = AdventureMilestones::IsReached(DataManager::StageData().bestStage, row.stage);
    const bool isClaimed = Milestone->isReward;
    // Exactly one of the three nodes is on: lock below the stage, reward once reached, complete
    // once claimed. The notice icon goes with the reward state.
    GoButtonLock->SetActive(!isReached);
    GoButtonReward->SetActive(isReached && !isClaimed);
    GoButtonComplete->SetActive(isReached && isClaimed);
    NoticeIcon->OnRenewal(isReached && !isClaimed);

    ImageItemIcon->SetSprite(ResourceManager::GetSprite(row.iconName));
    ImageLine->SetColor(row.lineColor);
    // The operator text stands directly before the count, and a localized suffix follows after a
    // space when the row has one. With "x", 5 and a suffix reading "keys", the text is "x5 keys".
    TextItemCount->SetText(row.suffixTextKey.empty() ? Format("{0}{1:#}", row.operatorText, row.rewardCount)
                                                     : Format("{0}{1:#} {2}", row.operatorText, row.rewardCount,
                                                              LocalizeManager::Localize(row.suffixTextKey)));
    GoBossIcon->SetActive(true);
    TextStage->SetText(std::to_string(row.stage));
    ShowBossLook(AdventureMilestones::IsBoss(row.stage));
}

void UIAdventureItem::ShowBossLook(bool isBoss) {
    // Both looks are written in full, since a pooled item may have shown a boss before and would
    // otherwise keep its colours and scales.
    ImageStage->SetColor(isBoss ? kBossBadge : Color::White());
    TextStage->SetColor(isBoss ? Color::White() : Color::Black());
    ButtonAnimationFrame->SetScales(isBoss ? kBossFrameScale : kFrameScale, isBoss ? kBossPressedScale : kPressedScale);
}

void UIAdventureItem::OnRewardClick() {
    if (!Milestone || !MilestoneRow) return;
    UIPopupManager& popups = *UIPopupManager::Instance();
    // The boss card derives from the plain one, so both fit the same pointer and are filled by the
    // same SetData.
    UIAdventureRewardInfoPopup* popup = AdventureMilestones::IsBoss(MilestoneRow->stage)
                                            ? popups.AddPopup<UIAdventureRewardInfoBossPopup>()
                                            : popups.AddPopup<UIAdventureRewardInfoPopup>();
    popup->SetData(Milestone)->OnBuild();
}
