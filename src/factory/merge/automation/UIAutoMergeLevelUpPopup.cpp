/*
 * Plays a timed reveal of an automaton's old and new figures, then offers two ways out. The caller
 * passes both records, the icon and the name; OnRenewal writes the figures and starts the reveal.
 * Closing is locked on entry, and each button's path lifts the lock before it closes and runs its
 * own callback.
 */
#include "factory/merge/automation/UIAutoMergeLevelUpPopup.h"

#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/ability/AbilityData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/merge/automation/UIAutoMergePopupFrame.h"
#include "flow/ResourceManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "ui/framework/widgets/UIItemIconNText.h"

REGISTER_COMPONENT(UIAutoMergeLevelUpPopup);

namespace {
constexpr int kVideoJewels = 10;
constexpr float kEntranceSeconds = 1;
constexpr float kLineSeconds = 0.35f;
}  // namespace

UIAutoMergeLevelUpPopup* UIAutoMergeLevelUpPopup::SetAutoMergeData(const AutoMergeData& current,
                                                                   const AutoMergeData& next) {
    // Both records are copied, so the popup keeps showing the old level even after the automaton's
    // own record has moved on. They must be set before OnRenewal, which reads them.
    before = current;
    after = next;
    return this;
}

UIAutoMergeLevelUpPopup* UIAutoMergeLevelUpPopup::SetIcon(const Sprite* sprite) {
    ImageAutoMergeIcon->SetSprite(sprite);
    return this;
}

UIAutoMergeLevelUpPopup* UIAutoMergeLevelUpPopup::SetName(std::string_view name) {
    TextAutoMergeName->SetText(name);
    return this;
}

void UIAutoMergeLevelUpPopup::Initialize() {
    UIBasePopup::Initialize();
    UIINLevel->Inits();
    UIINSecond->Inits();
    // Everything the reveal brings in starts hidden; CorReveal switches these three on again one
    // after another.
    AnimatorMainFrame->SetActive(false);
    SceneObjectLevelupFrame->SetActive(false);
    SceneObjectButtonFrame->SetActive(false);
    LogManager::SetEventADImpression(LogData::Create(TableKeys::LogEvent_AD_UserLV_Impression));
}

void UIAutoMergeLevelUpPopup::OnRenewal() {
    using GameData_AutoMergeData_Extensions::GetCurrentDuration;
    UIINLevel->SetImage(ResourceManager::GetSprite("ui_231"));
    // A rise from level 3 to 4 reads 3.0 > 4.0, with the new value in green.
    UIINLevel->SetText(Format("{0:0.0} > <color=#18FF00>{1:0.0}</color>", before.level, after.level));
    UIINLevel->SetShow();
    UIINSecond->SetImage(ResourceManager::GetSprite(eAbilityType::time));
    UIINSecond->SetText(GetPeriodChangeText(GetCurrentDuration(before), GetCurrentDuration(after)));
    UIINSecond->SetShow();
    Rerun(CorReveal(), "Reveal");
}

void UIAutoMergeLevelUpPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("ImageIcon", ImageAutoMergeIcon);
    bind.Field("TextName", TextAutoMergeName);
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("LineLevel", UIINLevel);
    bind.Field("LineSecond", UIINSecond);
    bind.Field("Buttons", SceneObjectButtonFrame);
    bind.Field("Banner", SceneObjectLevelupFrame);
    bind.Action("OnOkClick", &UIAutoMergeLevelUpPopup::OnOkClick);
    bind.Action("OnAdsClick", &UIAutoMergeLevelUpPopup::OnAdsClick);
}

// The banner appears at once, the main frame after 1 second, the level line bursts at 1.35, the
// seconds line at 1.7, and the buttons come at 2.05.
Routine UIAutoMergeLevelUpPopup::CorReveal() {
    SkeletonView->SetAnimation("hero", false);
    SceneObjectLevelupFrame->SetActive(true);
    co_await Seconds(kEntranceSeconds);

    // The first clip plays once during the entrance; this one loops for as long as the popup stays
    // open.
    SkeletonView->SetAnimation("hero2", true);
    AnimatorMainFrame->SetActive(true);
    co_await Seconds(kLineSeconds);
    UIINLevel->Dramatic();
    co_await Seconds(kLineSeconds);
    UIINSecond->Dramatic();
    co_await Seconds(kLineSeconds);
    // The buttons come last, and as they are what lifts the close lock, the player sees the whole
    // reveal before leaving.
    SceneObjectButtonFrame->SetActive(true);
}

void UIAutoMergeLevelUpPopup::OnOkClick() {
    // The lock set in OnEnter has to go first, as the popup is to close on the next line.
    SetCloseLock(false);
    CloseThen(onOkCallback);
}

void UIAutoMergeLevelUpPopup::OnAdsClick() {
    // Jewels, unlocking and closing all wait for this callback. Until the video reports that it
    // was watched, the popup stays open and locked, and nothing is granted.
    const auto onWatched = [this] {
        GameData_User_Extensions::AddJewel(DataManager::UserData(), kVideoJewels);
        SetCloseLock(false);
        // This path ends in the consume callback instead of the OK callback, so the caller can
        // tell the two exits apart.
        CloseThen(onConsumCallback);
    };
    AdsManager::Instance()->ShowRewardVideoAds(onWatched, TableKeys::LogEvent_AD_UserLV_Watch);
}
