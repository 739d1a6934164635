/*
 * Shows the stored options and flips them: each toggle writes to the option data first, and the
 * knobs are then moved to whatever is stored there. OnEnter settles the version and the links,
 * while OnRenewal refreshes the rest and fits the frame around it. Account and cloud actions
 * answer later, through a callback that refreshes only the login label, and only if the popup
 * still exists.
 */
#include "ui/screens/UIOptionPopup.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/GlobalData.h"
#include "data/state/GameData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Templates.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/Version.h"
#include "flow/language/UILanguagePopup.h"
#include "flow/services/LinkHelper.h"
#include "flow/services/account/GameServiceManager.h"
#include "shop/UIPackageCard.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/CloudDialogue.h"

REGISTER_COMPONENT(UIOptionPopup);
REGISTER_COMPONENT(UINotConnectPopup);

namespace {

using LinkHelper::eSNSType;

// Half the way between a knob's two ends: the music knob rests at x -77.5 when on and at 77.5 when
// off.
constexpr float kSoundKnobTravel = 77.5f;
constexpr float kTextKnobTravel = 112.5f;
constexpr float kKnobSeconds = 0.1f;

// On lies to the left. A tween still running is killed first, or after a quick second tap it would
// go on pulling the knob towards the old end. With isForce the knob jumps, so a renewal shows no
// movement.
void MoveKnob(Node* knob, bool isOn, float travel, bool isForce) {
    const Vec2 position{isOn ? -travel : travel, 0};
    Tweens::Kill(knob);
    if (isForce) return knob->SetAnchoredPosition(position);
    Tweens::AnchorMove(knob, position, kKnobSeconds).SetEase(Ease::OutCirc);
}

// Doubles as a guard for its callers: offline it raises the toast itself and returns false, so
// they need only stop.
bool IsOnlineOrComplain() {
    if (Device::Current().IsOnline()) return true;
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(TableKeys::Localize_ToastMassage11))->OnBuild();
    return false;
}

}  // namespace

void UIOptionPopup::OnEnter() {
    UIBasePopup::OnEnter();
    TextVersion->SetText(Format("v{0}", GameVersion()));
    ButtonRate->SetActive(LinkHelper::HasStore());
    ButtonVideos->SetActive(LinkHelper::HasSNS(eSNSType::Youtube));
    ButtonCommunity->SetActive(LinkHelper::HasSNS(eSNSType::Facebook));
    Links->SetActive(ButtonRate->ActiveSelf() || ButtonVideos->ActiveSelf() || ButtonCommunity->ActiveSelf());
}

void UIOptionPopup::OnRenewal() {
    RenewalSoundButton(true);
    OnRenewalPackageBonus();
    OnRenewalLogInOut();
    // Has to follow the steps above, which show or hide cards and change the login label. The
    // frame then copies the height that the rebuild arrived at.
    Sections->Rebuild();
    AnimatorMainFrame->GetNode()->SetHeight(Sections->GetNode()->Size().y);
}

void UIOptionPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("Sections", Sections);
    bind.Field("KnobMusic", RTBGM);
    bind.Field("KnobSound", RTSFX);
    bind.Field("KnobDamage", RTTXT);
    bind.Field("Packages", GoPackages);
    bind.Field("Content", RTPackage);
    bind.Field("Links", Links);
    bind.Field("ButtonRate", ButtonRate);
    bind.Field("ButtonVideos", ButtonVideos);
    bind.Field("ButtonCommunity", ButtonCommunity);
    bind.Field("TextGameServiceLogin", TextGameServiceLogin);
    bind.Field("TextVersion", TextVersion);
    bind.Action("OnToggleBGM", &UIOptionPopup::OnToggleBGM);
    bind.Action("OnToggleSFX", &UIOptionPopup::OnToggleSFX);
    bind.Action("OnToggleText", &UIOptionPopup::OnToggleText);
    bind.Action("OnLanguageClick", &UIOptionPopup::OnLanguageClick);
    bind.Action("OnGameServiceClick", &UIOptionPopup::OnGameServiceClick);
    bind.Action("OnLeaderBoardClick", &UIOptionPopup::OnLeaderBoardClick);
    bind.Action("OnSaveCloudClick", &UIOptionPopup::OnSaveCloudClick);
    bind.Action("OnLoadCloudClick", &UIOptionPopup::OnLoadCloudClick);
    bind.Action("OnRateClick", [](const Argument&) { LinkHelper::GoStore(); });
    bind.Action("OnVideosClick", [](const Argument&) { LinkHelper::GoSNS(eSNSType::Youtube); });
    bind.Action("OnCommunityClick", [](const Argument&) { LinkHelper::GoSNS(eSNSType::Facebook); });
}

void UIOptionPopup::RenewalSoundButton(bool isForce) {
    const OptionData& options = DataManager::OptionData();
    MoveKnob(RTBGM, options.isBGM, kSoundKnobTravel, isForce);
    MoveKnob(RTSFX, options.isSFX, kSoundKnobTravel, isForce);
    MoveKnob(RTTXT, options.isText, kTextKnobTravel, isForce);
}

// Owned rewards fill the cards from the front in enum order, so every value from SkipAdsFairy up
// to but not including MaxPackage is treated as a package. Cards are kept between calls and made
// only when there are too few: with two cards and three rewards, one is added.
void UIOptionPopup::OnRenewalPackageBonus() {
    using enum eRewardType;
    GameData& game = DataManager::GameData();
    // Days without videos mean nothing to someone who never sees one.
    if (game.HasReward(SkipAdsAll) && game.HasReward(SkipAdsDayPass)) {
        GameData_User_Extensions::SetSkipAdsDayPass(game.userData, 0);
    }

    std::size_t shown = 0;
    for (int flag = static_cast<int>(SkipAdsFairy); flag < static_cast<int>(MaxPackage); ++flag) {
        const auto type = static_cast<eRewardType>(flag);
        if (!game.HasReward(type)) continue;
        if (shown == packageCards.size()) {
            Node* card = Templates::Current().Instantiate("UIPackageCard", RTPackage);
            packageCards.emplace_back(card->GetComponent<UIPackageCard>());
        }
        packageCards[shown++]->SetProduct(type, game.GetReward(type));
    }
    // Surplus cards are hidden and kept for reuse: when three rewards become two, the card at
    // index 2 goes inactive.
    for (std::size_t i = 0; i < packageCards.size(); ++i) packageCards[i]->SetActive(i < shown);
    GoPackages->SetActive(shown > 0);
}

void UIOptionPopup::OnRenewalLogInOut() {
    TextGameServiceLogin->SetLabel(GlobalData::IsServiceLogin() ? TableKeys::Localize_Popup138
                                                                : TableKeys::Localize_Popup137);
}

std::function<void()> UIOptionPopup::LogInRenewer() {
    return [popup = Ref(this)] {
        if (popup) popup->OnRenewalLogInOut();
    };
}

// isOn is a reference into the option data, so the flip is stored before RenewalSoundButton reads
// it back. The mute flag is the opposite of the option.
void UIOptionPopup::OnToggleBGM() {
    bool& isOn = DataManager::OptionData().isBGM;
    isOn = !isOn;
    RenewalSoundButton(false);
    SoundManager::SetBGMMute(!isOn);
}

void UIOptionPopup::OnToggleSFX() {
    bool& isOn = DataManager::OptionData().isSFX;
    isOn = !isOn;
    RenewalSoundButton(false);
    SoundManager::SetSFXMute(!isOn);
}

void UIOptionPopup::OnToggleText() {
    bool& isOn = DataManager::OptionData().isText;
    isOn = !isOn;
    RenewalSoundButton(false);
}

// The callback goes through the popup manager when the language popup closes, so it holds no
// pointer to this popup.
void UIOptionPopup::OnLanguageClick() {
    UIPopupManager::Instance()
        ->AddPopup<UILanguagePopup>()
        ->OnCloseCallback([] { UIPopupManager::Instance()->RenewalPopup<UIOptionPopup>(); })
        ->OnBuild();
}

void UIOptionPopup::OnGameServiceClick() {
    // The answer's own flag is ignored: the label is read afresh from GlobalData, which suits
    // logging in and logging out alike.
    const auto onAnswer = [renew = LogInRenewer()](bool) { renew(); };
    if (GlobalData::IsServiceLogin()) return GameServiceManager::Instance()->LogOut(onAnswer);
    GameServiceManager::Instance()->LoginToAction(onAnswer);
}

void UIOptionPopup::OnLeaderBoardClick() {
    if (!IsOnlineOrComplain()) return;
    GameServiceManager::Instance()->LoginToAction([renew = LogInRenewer()](bool isSignedIn) {
        // The label is refreshed whether or not the login succeeded; only a signed-in player goes
        // on to the leaderboard.
        renew();
        if (isSignedIn) GameServiceManager::Instance()->OpenLeaderboard(GameServiceGlobalID::BestStage);
    });
}

void UIOptionPopup::OnSaveCloudClick() {
    if (IsOnlineOrComplain()) CloudDialogue::Save(LogInRenewer());
}

void UIOptionPopup::OnLoadCloudClick() {
    if (IsOnlineOrComplain()) CloudDialogue::Load(LogInRenewer());
}
