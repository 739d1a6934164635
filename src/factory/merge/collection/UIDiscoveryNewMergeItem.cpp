/*
 * Reveals a newly found stone in timed stages and then lets the player leave with the ok button or
 * with a rewarded video. Initialize hides everything, and the setters, which return the popup for
 * chaining, then fill in and mark the lines to be revealed. OnEnter locks closing, and CorReveal
 * lifts the lock once the buttons are out. Both buttons end in Finish, but only the video adds
 * jewels to the save here.
 */
#include "factory/merge/collection/UIDiscoveryNewMergeItem.h"

#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "flow/services/analytics/LogParameterName.h"
#include "ui/framework/particles/UIParticleKinds.h"
#include "ui/framework/widgets/UIItemIconNText.h"
#include "ui/screens/main/RewardFlight.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIDiscoveryNewMergeItem);

namespace {
using namespace TableKeys;

constexpr float kEntranceSeconds = 1.25f;
constexpr float kFrameSeconds = 0.35f;
constexpr float kLineSeconds = 0.25f;
}  // namespace

UIDiscoveryNewMergeItem* UIDiscoveryNewMergeItem::SetItemSprite(const Sprite* sprite) {
    UIINItemImg->SetImage(sprite);
    UIINItemImg->SetShow();
    return this;
}

UIDiscoveryNewMergeItem* UIDiscoveryNewMergeItem::SetItemName(std::string_view name) {
    UIINItemName->SetText(name);
    UIINItemName->SetShow();
    return this;
}

// The label comes from the localized text and the power follows in smaller green type, so a power
// of 30 reads as the label and then +30.
UIDiscoveryNewMergeItem* UIDiscoveryNewMergeItem::SetItemSpec(std::int64_t upgradePower) {
    UIINItemSpec->SetText(Format("{0} <size=20><color=#18FF00>+{1}</color></size>",
                                 LocalizeManager::Localize(Localize_Popup6), upgradePower));
    UIINItemSpec->SetShow();
    return this;
}

// Zero or less returns early, which leaves addJewelCount at 0 and both the jewel line and the
// video button as Initialize hid them.
UIDiscoveryNewMergeItem* UIDiscoveryNewMergeItem::SetRewardJewel(int bonus) {
    if (bonus <= 0) return this;
    addJewelCount = bonus;
    UIINBonusJewel->SetText(Format("x {0}", bonus));
    UIINBonusJewel->SetShow();
    SceneObjectAdsBtn->SetActive(true);
    return this;
}

// Has to run before the setters, because it zeroes addJewelCount and hides the video button that
// SetRewardJewel turns on.
void UIDiscoveryNewMergeItem::Initialize() {
    UIBasePopup::Initialize();
    for (UIItemIconNText* line : Lines()) line->Inits();
    addJewelCount = 0;
    for (Node* part : {SceneObjectAdsBtn, SceneObjectNewItemFrame, SceneObjectButtonFrame}) part->SetActive(false);
    AnimatorMainFrame->SetActive(false);

    LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_PieceLV_Impression));
    // The logged step is read from the save, so the discovery must be recorded there before the
    // popup is initialized.
    const int step = DataManager::UserData().discoveryMergeItemStep;
    LogManager::SetEvent(LogData::Create(LogEvent_Game_Action_PieceDiscovery)
                             .SetParametor({{LogParameterName::BEST_PIECE_GRADE, step}}));
}

void UIDiscoveryNewMergeItem::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("SkeletonView", SkeletonView);
    bind.Field("LineImage", UIINItemImg);
    bind.Field("LineName", UIINItemName);
    bind.Field("LineSpec", UIINItemSpec);
    bind.Field("LineJewel", UIINBonusJewel);
    bind.Field("ButtonOk", SceneObjectOkBtn);
    bind.Field("ButtonAds", SceneObjectAdsBtn);
    bind.Field("Banner", SceneObjectNewItemFrame);
    bind.Field("Buttons", SceneObjectButtonFrame);
    bind.Action("OnOkClick", &UIDiscoveryNewMergeItem::OnOkClick);
    bind.Action("OnAdsClick", &UIDiscoveryNewMergeItem::OnAdsClick);
}

// CorReveal walks this array, so its order is the order in which the lines appear.
std::array<UIItemIconNText*, 4> UIDiscoveryNewMergeItem::Lines() const {
    return {UIINItemImg, UIINItemName, UIINItemSpec, UIINBonusJewel};
}

Routine UIDiscoveryNewMergeItem::CorReveal() {
    SkeletonView->SetAnimation("hero", false);
    SceneObjectNewItemFrame->SetActive(true);
    co_await Seconds(kEntranceSeconds);

    SkeletonView->SetAnimation("hero2", true);
    AnimatorMainFrame->SetActive(true);
    co_await Seconds(kFrameSeconds);
    for (UIItemIconNText* line : Lines()) {
        // A line whose Dramatic returns false costs no time. With all four lines the reveal lasts
        // 1.25 + 0.35 + 4 x 0.25 + 0.25 = 2.85 seconds, and with three it lasts 2.6.
        if (line->Dramatic()) co_await Seconds(kLineSeconds);
    }
    co_await Seconds(kLineSeconds);
    SceneObjectButtonFrame->SetActive(true);
    SetCloseLock(false);
}

void UIDiscoveryNewMergeItem::OnAdsClick() {
    // The amount is copied at the click, so the payment doesn't depend on addJewelCount when the
    // video ends.
    const auto onWatched = [this, jewels = addJewelCount] {
        GameData_User_Extensions::AddJewel(DataManager::UserData(), jewels);
        Finish(onConsumCallback, SceneObjectAdsBtn);
    };
    AdsManager::Instance()->ShowRewardVideoAds(onWatched, LogEvent_AD_PieceLV_Watch);
}

void UIDiscoveryNewMergeItem::Finish(PopupAction& action, const Node* button) {
    // The amount and the button's position are read before CloseThen, so the flight doesn't depend
    // on what closing or the action does to the popup.
    const int jewels = addJewelCount;
    const Vec2 start = button->Position();
    SetCloseLock(false);
    CloseThen(action);
    RewardFlight().FlyJewels(jewels, start);
}
