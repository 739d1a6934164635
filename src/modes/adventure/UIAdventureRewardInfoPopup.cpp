/*
 * Shows the card of one milestone and lets the player claim its reward. SetData must come before
 * the card is drawn; OnRenewal then fills in the title, picture, description and button and starts
 * the opening delay. A claim is not carried out here but sent as an event through the popup
 * manager, after which the card redraws itself. The boss card reuses all of this and replaces the
 * title step, where it also sets up the boss's figure.
 */
#include "modes/adventure/UIAdventureRewardInfoPopup.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/enums/BattleEnums.h"
#include "data/state/world/AdventureMilestones.h"
#include "data/state/world/StageData.h"
#include "data/tables/records/BattleTables.h"
#include "data/tables/records/ProgressTables.h"
#include "data/tables/records/ResourceTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonLibrary.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/notice/NoticeIconManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIAdventureRewardInfoPopup);
REGISTER_COMPONENT(UIAdventureRewardInfoBossPopup);

using namespace TableKeys;

namespace {

// The buttons wait until the card has sprung open, so that a tap meant for the map does not claim at once.
constexpr float kButtonDelaySeconds = 0.35f;
constexpr float kHaloTurnSeconds = 6;

}  // namespace

void UIAdventureRewardInfoPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextTitle", TextTitle);
    bind.Field("ImageReward", ImageReward);
    bind.Field("ImageRewardHalo", ImageRewardHalo);
    bind.Field("TextRewardDescription", TextRewardDescription);
    bind.Field("ButtonReward", ButtonReward);
    bind.Field("TextRewardButtonDescription", TextRewardButtonDescription);
    bind.Field("GOLockButton", GOLockButton);
    bind.Field("GORewardButton", GORewardButton);
    bind.Field("GOButtonFrame", GOButtonFrame);
    bind.Action("OnRewardClick", &UIAdventureRewardInfoPopup::OnRewardClick);
}

// Returns the popup itself, so that the caller can go on to OnBuild in one chain.
UIAdventureRewardInfoPopup* UIAdventureRewardInfoPopup::SetData(std::shared_ptr<AdventureItemData> milestone) {
    Milestone = std::move(milestone);
    MilestoneRow = DataManager::GetTableAdventureItemData(Milestone->Key);
    return this;
}

void UIAdventureRewardInfoPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Held until CorAnim has shown the buttons, or until OnRenewal finds no table row; a path that
    // skips both would leave a card that cannot be closed.
    SetCloseLock(true);
}

void UIAdventureRewardInfoPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // The halo turns forever, so it does not end by itself and has to be stopped here.
    haloRotation.Kill();
}

void UIAdventureRewardInfoPopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    // Without a row there is nothing to draw and CorAnim does not run, so the lock from OnEnter is
    // released here instead.
    if (!MilestoneRow) return SetCloseLock(false);
    SetTitle();
    SetSprite();
    SetRewardDescription();
    SetButton();
    // A claim comes through here again, so the buttons are hidden for another 0.35 seconds
    // afterwards.
    Rerun(CorAnim(), "open");
}

Routine UIAdventureRewardInfoPopup::CorAnim() {
    GOButtonFrame->SetActive(false);
    co_await Seconds(kButtonDelaySeconds);
    GOButtonFrame->SetActive(true);
    SetCloseLock(false);
}

bool UIAdventureRewardInfoPopup::IsLock() const {
    // Reads MilestoneRow unchecked: OnRenewal and OnRewardClick both test it before anything that
    // leads here.
    return !AdventureMilestones::IsReached(DataManager::StageData().bestStage, MilestoneRow->stage);
}

bool UIAdventureRewardInfoPopup::CanReward() const {
    return !IsLock() && !Milestone->isReward;
}

void UIAdventureRewardInfoPopup::SetTitle() {
    TextTitle->SetText(Format(LocalizeManager::Localize(Localize_Adventure6), MilestoneRow->stage));
}

void UIAdventureRewardInfoPopup::SetSprite() {
    ImageReward->SetSprite(ResourceManager::GetSprite(MilestoneRow->iconName));
    // OnRenewal can run several times while the card is open; a halo already turning is left alone
    // rather than given a second rotation on top.
    if (haloRotation.IsPlaying()) return;
    // A relative turn of 360 degrees ends where it began, and linear easing keeps the speed even,
    // so the loops join without a visible seam.
    haloRotation = Tweens::Rotate(ImageRewardHalo->GetNode(), 360, kHaloTurnSeconds)
                       .SetRelative()
                       .SetEase(Ease::Linear)
                       .SetLoops(Tween::kForever);
}

void UIAdventureRewardInfoPopup::SetRewardDescription() {
    TextRewardDescription->SetText(LocalizeManager::LocalizeAdventureReward(*MilestoneRow, true));
}

void UIAdventureRewardInfoPopup::SetButton() {
    GOLockButton->SetActive(IsLock());
    GORewardButton->SetActive(!IsLock());
    // The button has three states. Below the stage just the lock shows; once reached the reward
    // button shows and can be pressed; after the claim it stays visible but no longer reacts, with
    // another label.
    if (IsLock()) return;
    ButtonReward->SetInteractable(CanReward());
    TextRewardButtonDescription->SetLabel(CanReward() ? Localize_Popup44 : Localize_Popup42);
}

void UIAdventureRewardInfoPopup::OnRewardClick() {
    // Checked again at the tap, so a milestone already claimed does not send a second event.
    if (!MilestoneRow || !CanReward()) return;
    UIPopupManager::Instance()->OnEvent(
        EventMessage::Create(eMessage::OnAdventureItemRewardClick).SetData(Milestone, GORewardButton));
    NoticeIconManager::Instance()->OnRenewalNotice({eNoticeIconType::WorldAdventure, eNoticeIconType::WorldTab});
    // Comes after the event, so that the redraw can show the milestone as claimed.
    OnRenewal();
}

void UIAdventureRewardInfoBossPopup::Bind(Binder& bind) {
    // The boss card needs the fields of the plain card too, because the inherited steps still draw
    // them.
    UIAdventureRewardInfoPopup::Bind(bind);
    bind.Field("bossSkeleton", bossSkeleton);
    bind.Field("GOClearMark", GOClearMark);
}

// Odd but kept: the boss yet to be met moves in full colour, and the one already beaten stands as a black shadow.
void UIAdventureRewardInfoBossPopup::SetTitle() {
    // Called from the base's OnRenewal as its title step, so the figure and the clear mark are
    // brought up to date with each redraw.
    const TableMonsterData* boss =
        DataManager::GetTableMonsterData(MilestoneRow->worldMapNum, static_cast<int>(eMonsterType::WorldBoss));
    // A world without a boss record falls back to the plain stage title and leaves the figure and
    // the clear mark untouched.
    if (!boss) return UIAdventureRewardInfoPopup::SetTitle();
    TextTitle->SetText(
        Format("{0} {1}", LocalizeManager::Localize(boss->nameKey), LocalizeManager::Localize(Localize_Adventure5)));
    if (const ResourceMonsterData* resource = DataManager::GetResourceMonsterData(boss->resourceKey)) {
        bossSkeleton->SetData(Skeletons::Find(resource->SkeletonData));
    }
    const bool isLock = IsLock();
    GOClearMark->SetActive(!isLock);
    bossSkeleton->SetAnimation("idle", true);
    bossSkeleton->SetFillColor(Color::Black());
    // The phase blends the black fill over the figure: 0 leaves its own colours, 1 covers them
    // fully. The freeze is its counterpart, holding the pose once the stage is reached.
    bossSkeleton->SetFillPhase(isLock ? 0 : 1);
    bossSkeleton->SetFreeze(!isLock);
}
