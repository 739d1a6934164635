/*
 * Fills the lobby from the saved user data and turns its buttons into popups, videos and matches.
 * OnEnter draws the screen and, when a match has left trophies in pvpTotalScoreAdd, runs
 * CorDirector, which locks the popup, throws the crowns and hands over to CorScore. CorScore rolls
 * the trophies into the score, unlocks the popup, redraws it through OnRenewal and may bring up
 * the league offer. OnRenewal and CheckReward draw from UserData alone, so the data must be
 * changed before they are called. Bgm tells OnLeave whether the main music should come back.
 */
#include "modes/colosseum/lobby/UIColosseumPopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "TableKeys/Sound.h"
#include "core/UtilText.h"
#include "core/bus/EventMessage.h"
#include "core/pools/TweenObjectPool.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/enums/ShopEnums.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/pass/PassData.h"
#include "data/state/user/UserExtensions.h"
#include "data/state/user/eCoinType.h"
#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "engine/platform/Device.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "flow/notice/UINoticeIcon.h"
#include "flow/services/account/GameServiceManager.h"
#include "flow/services/ads/AdsManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/colosseum/ColosseumRun.h"
#include "modes/colosseum/UINicknamePopup.h"
#include "modes/colosseum/lobby/UIColosseumInfoPopup.h"
#include "modes/colosseum/lobby/UIColosseumPickFrame.h"
#include "modes/colosseum/matching/UIColosseumMatchingPopup.h"
#include "modes/colosseum/rules/ColosseumLeague.h"
#include "modes/colosseum/rules/ColosseumTrophies.h"
#include "shop/league/LeaguePackageIcon.h"
#include "shop/league/UILeaguePackagePopup.h"
#include "shop/pass/UIHeroPassPopup.h"
#include "tutorial/TutorialManager.h"
#include "ui/framework/particles/UIParticleItem.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/framework/widgets/ButtonEx.h"
#include "ui/screens/UIOptionPopup.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIColosseumPopup);

using namespace TableKeys;

namespace {

constexpr float kDirectorDelaySeconds = 0.5f;
constexpr float kAfterCrownsSeconds = 1;
// One crown leaves per frame, so the shower lasts 20 frames, and kAfterCrownsSeconds then passes
// before the score starts to roll.
constexpr int kCrowns = 20;
constexpr float kCrownSpread = 5;
constexpr Vec2 kCrownJitter{0.3f};
constexpr float kCrownSpeed = 1;
constexpr float kCrownAcceleration = 2;
constexpr float kCrownScale = 0.3f;
// Added to the popup's own sorting order, so the crowns stay in front of it wherever the popup
// sits in the stack.
constexpr int kCrownOrderAboveUi = 5;
constexpr Vec2 kCrownPunch{0.2f};
constexpr float kCrownPunchSeconds = 0.1f;
constexpr float kNoticeBob = 10;
constexpr float kNoticeBobSeconds = 0.3f;
constexpr int kTicketTimerFrames = 10;
constexpr std::string_view kDirectorTag = "Director";

std::string SeparatedNumber(int value) {
    return Util::IntToCommaString(value);
}

bool HasNickname() {
    return !DataManager::UserData().pvpNickname.empty();
}

void ToastNoNickname() {
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_Popup150))->OnBuild();
}

void OpenNotConnected() {
    UIPopupManager::Instance()->AddPopup<UINotConnectPopup>()->OnBuild();
}

// Rows above the reached level are skipped rather than ending the search, so the list needs no
// particular order. At level 3 an uncollected free reward on a level 2 row is enough for true,
// while the HERO_PASS reward of that row counts only if the user holds HeroPass.
bool IsPassRewardWaiting(const UserData& user) {
    const int level = GameData_User_Extensions::GetPassLevel(user);
    for (const auto& row : user.passDataList) {
        if (!row || row->level > level) continue;
        if (!row->GetRewardGet(PASS_TYPE::FREE)) return true;
        if (user.HeroPass && !row->GetRewardGet(PASS_TYPE::HERO_PASS)) return true;
    }
    return false;
}

}  // namespace

void UIColosseumPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    // The strings are the names the layout uses: a field or action renamed there has to be renamed
    // here as well.
    bind.Field("NickNameTxt", NickNameTxt);
    bind.Field("NickNameHint", NickNameHint);
    bind.Field("ScoreTxt", ScoreTxt);
    bind.Field("MatchingBtn", MatchingBtn);
    bind.Field("MatchingTxt", MatchingTxt);
    bind.Field("TicketTimeTxt", TicketTimeTxt);
    bind.Field("Ani", Ani);
    bind.Field("GoWin", GoWin);
    bind.Field("WinCountTxt", WinCountTxt);
    bind.Field("GoAD", GoAD);
    bind.Field("SeasonTxt", SeasonTxt);
    bind.Field("PassLvTxt", PassLvTxt);
    bind.Field("PassExpTxt", PassExpTxt);
    bind.Field("PassExPImg", PassExPImg);
    bind.Field("PassCrownImg", PassCrownImg);
    bind.Field("CrownImg", CrownImg);
    bind.Field("GoPassDefault", GoPassDefault);
    bind.Field("GoPassReward", GoPassReward);
    bind.Field("NoticeIcon", NoticeIcon);
    bind.Field("NoticeIconChallenge", NoticeIconChallenge);
    bind.Field("PassButton", PassButton);
    bind.Field("PickFrame", PickFrame);
    bind.Field("Icons", Icons);
    bind.Action("OnMatchingClick", &UIColosseumPopup::OnMatchingClick);
    bind.Action("OnFactoryManagerClick", &UIColosseumPopup::OnFactoryManagerClick);
    bind.Action("OnPassClick", &UIColosseumPopup::OnPassClick);
    bind.Action("OnInfoClick", &UIColosseumPopup::OnInfoClick);
    bind.Action("OnNickNameClick", &UIColosseumPopup::OnNickNameClick);
    bind.Action("OnLeaderBoardClick", &UIColosseumPopup::OnLeaderBoardClick);
}

void UIColosseumPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Called before anything below reads the user data, so that whatever it changes there is
    // already in what gets drawn.
    GameManager::Instance()->CheckRemainDay();
    // Cleared on entry, so that leaving brings the main music back unless MatchingStart or
    // OnPassClick sets it during this visit.
    Bgm = false;
    SoundManager::OnPlay(Sound_BGMMain7);
    Ani->Play("Idle");
    UpdatePackageIcon();

    const UserData& user = DataManager::UserData();
    // The test is for non-zero, not for more than zero, because a lost match can leave a negative
    // amount: CorDirector then skips the crowns and goes straight to rolling the score.
    if (user.pvpTotalScoreAdd != 0) Rerun(CorDirector(), kDirectorTag);
    if (user.pvpNickname.size() <= 1) TutorialManager::Instance()->OnTutorial(eTutorialState::PvP);
    StartTicketTimer();
    PickFrame->OnEnter();

    // With endless Yoyo loops the mark rises 10 units and sinks back, 0.3 seconds each way, for as
    // long as the tween lives.
    TweenObjectPool::Play(
        NoticeIcon.Get(),
        [icon = NoticeIcon.Get()] {
            return Tweens::LocalMoveY(icon, icon->LocalPosition().y + kNoticeBob, kNoticeBobSeconds)
                .SetLoops(-1, LoopType::Yoyo);
        },
        false);
    // The mark is asked for when the tickets are full: 5 of 5 passes true, 4 of 5 passes false.
    // Holding more than the maximum counts as full too.
    NoticeIconChallenge->OnRenewal(user.pvpTicket >= GameData_User_Extensions::GetMaxPvPTicket(user));
    OnEnterComplete();
}

// OnEnter calls this itself as its last step. It sets the texts that OnRenewal leaves alone, so a
// change of season or name is not picked up by a renewal; after a rename ShowNickName has to be
// called.
void UIColosseumPopup::OnEnterComplete() {
    const UserData& user = DataManager::UserData();
    SeasonTxt->SetText(Format(LocalizeManager::Localize(Localize_Colosseum7), user.PassSeason));
    ShowNickName();
}

void UIColosseumPopup::ShowNickName() {
    const std::string& name = DataManager::UserData().pvpNickname;
    NickNameTxt->SetText(name);
    // Without a name the button would be a bare arrow: it asks for one instead.
    NickNameHint->SetActive(name.empty());
}

void UIColosseumPopup::StartTicketTimer() {
    // Read once: the event below works out the clock from this total and the elapsed seconds and
    // never asks for the remaining time again.
    const TimeSpan untilMidnight = GameData_User_Extensions::GetRemainDayTime(DataManager::UserData());
    const double total = untilMidnight.TotalSeconds();
    TimerManager::Instance()
        ->SetTimerRealtime(TIMER_KEY, UtilTime::Now(), untilMidnight, kTicketTimerFrames)
        ->AddEvent([text = TicketTimeTxt, total](double elapsed) {
            // The timer belongs to TimerManager, not to the popup, so a tick can come after the
            // text is gone.
            if (!text) return;
            // A late tick may carry elapsed past the total, and the clamp then holds the clock at
            // zero. With 3725 seconds left the line below gives 3725 / 3600 = 1, 3725 / 60 % 60 =
            // 2 and 3725 % 60 = 5, shown as 01:02:05.
            const int left = std::max(0, static_cast<int>(total - elapsed));
            text->SetText(Format("{0:00}:{1:00}:{2:00}", left / 3600, left / 60 % 60, left % 60));
        })
        ->OnBuild();
}

void UIColosseumPopup::OnRenewal() {
    const UserData& user = DataManager::UserData();
    // The streak badge starts at two wins in a row; a single win does not show it.
    GoWin->SetActive(user.pvpWins > 1);
    WinCountTxt->SetText(std::to_string(user.pvpWins));

    const int adMax = DataManager::GetDefineInt(Define_PVP_TICKET_MAX_AD);
    // Tickets and videos together decide the button. With 2 tickets it is enabled and the video
    // mark is hidden; with 0 tickets and 1 of 3 videos used it is enabled with the mark; with 0
    // tickets and 3 of 3 used it is disabled and its label changes.
    const bool videoLeft = user.pvpADTicket < adMax;
    GoAD->SetActive(user.pvpTicket == 0 && videoLeft);
    const int ticketMax = GameData_User_Extensions::GetMaxPvPTicket(user);
    if (user.pvpTicket > 0 || videoLeft) {
        MatchingBtn->SetInteractable(true);
        MatchingTxt->SetText(Format(LocalizeManager::Localize(Localize_Colosseum2), user.pvpTicket, ticketMax));
        // Reached with no ticket but a video left, the same state in which GoAD is shown, so the
        // impression is logged when the video is really on offer. Every renewal in that state logs
        // it again.
        if (user.pvpTicket <= 0) LogManager::SetEventADImpression(LogData::Create(LogEvent_AD_PvPTicket_Impression));
    } else {
        MatchingBtn->SetInteractable(false);
        MatchingTxt->SetLabel(Localize_Colosseum9);
    }

    const bool rewardWaiting = IsPassRewardWaiting(user);
    GoPassReward->SetActive(rewardWaiting);
    GoPassDefault->SetActive(!rewardWaiting);
    // The score, level and bar are drawn in a method of their own because CorScore repeats just
    // that part on each frame of the roll.
    CheckReward();
}

void UIColosseumPopup::CheckReward() {
    const UserData& user = DataManager::UserData();
    ScoreTxt->SetText(SeparatedNumber(user.pvpScore));
    const int level = GameData_User_Extensions::GetPassLevel(user);
    PassLvTxt->SetText(std::to_string(level));
    const int perLevel = DataManager::GetDefineInt(Define_HERO_PASS_EXP);
    const bool top = level >= DataManager::GetDefineInt(Define_HERO_PASS_LV_MAX);
    // At the top level there is nothing further to fill, so the bar is drawn full. Below it, 40
    // points of 100 read "40/100" and scale the bar to 0.4.
    const int exp = top ? perLevel : GameData_User_Extensions::GetPassExp(user);
    PassExpTxt->SetText(Format("{0}/{1}", exp, perLevel));
    // The bar grows by its x scale. A per-level amount of zero or less would break the division,
    // so it draws a full bar instead.
    PassExPImg->GetNode()->SetLocalScale({perLevel > 0 ? static_cast<float>(exp) / perLevel : 1.0f, 1.0f});
}

void UIColosseumPopup::OnActivation() {
    UIManager::Instance()->SetMenuSubState();
}

void UIColosseumPopup::OnLeave() {
    UIBasePopup::OnLeave();
    // Bgm is true when a screen with its own music is taking over; starting the main track here
    // would then play over it.
    if (!Bgm) SoundManager::OnPlay(Sound_BGMMain1);
    UIManager::Instance()->SetMenuMainState();
}

void UIColosseumPopup::OnEvent(EventMessage& message) {
    // The factory popup can be opened from this lobby, and the heroes may look different once it
    // closes, so the team's cards are drawn again.
    if (message.Id() == eMessage::FactoryManagementClose) PickFrame->OnRenewal();
}

// Each held offer shows its mark, which hides at the end of the offer's day and lets the others close up.
void UIColosseumPopup::UpdatePackageIcon() {
    // All marks are hidden first, so one whose offer has left the list does not stay on screen.
    for (const auto& icon : Icons) icon->SetActive(false);
    const auto& offers = DataManager::UserData().HeroLeaguePackageList;
    // Stops at the shorter of the two lists: with 4 offers and 3 marks the first 3 offers are
    // shown, with 1 offer the other 2 marks stay hidden.
    for (int i = 0; i < std::ssize(offers) && i < std::ssize(Icons); ++i) {
        Icons[i]->SetActive(true);
        Icons[i]->OnEnter(offers[i]);
        Icons[i]->OnCompleteTimeCall([self = Ref(this)] {
            // Runs the whole method again rather than hiding one mark, since the offers behind it
            // move to other indices. The Ref covers a popup that closed before the time ran out.
            if (self) self->UpdatePackageIcon();
        });
    }
}

bool UIColosseumPopup::MayMatch() const {
    if (!HasNickname()) {
        ToastNoNickname();
        return false;
    }
    if (!Device::Current().IsOnline()) {
        OpenNotConnected();
        return false;
    }
    return true;
}

void UIColosseumPopup::OnMatchingClick() {
    // CorDirector holds this lock while trophies are still pending, so no new match can start
    // until the last result is in the score.
    if (IsCloseLock()) return;
    // Asked before the tickets are looked at, so a player without a name is told so even when no
    // ticket is left.
    if (!HasNickname()) return ToastNoNickname();
    const UserData& user = DataManager::UserData();
    if (user.pvpTicket <= 0) {
        if (user.pvpADTicket < DataManager::GetDefineInt(Define_PVP_TICKET_MAX_AD)) OnAdMatchingClick();
        return;
    }
    // A ticket is only checked for here; this method does not deduct it.
    if (!MayMatch()) return;
    MatchingStart();
}

void UIColosseumPopup::OnAdMatchingClick() {
    // The name and the connection are checked before the video, so nobody watches one and is then
    // refused the match.
    if (!MayMatch()) return;
    AdsManager::Instance()->ShowRewardVideoAds(
        [self = Ref(this)] {
            // The video is counted and its ticket granted before the popup is looked at, so the
            // reward is kept even if the lobby has closed in the meantime. In that case no
            // matching starts and the ticket waits in the user data.
            UserData& user = DataManager::UserData();
            ++user.pvpADTicket;
            ++user.pvpTicket;
            if (self) self->MatchingStart();
        },
        LogEvent_AD_PvPTicket_Watch);
}

void UIColosseumPopup::MatchingStart() {
    // Set before the popup is built: if building it makes this lobby leave, OnLeave already has to
    // see the flag.
    Bgm = true;
    UIPopupManager::Instance()
        ->SetPopup<UIColosseumMatchingPopup>()
        ->OnCloseCallback(ColosseumRun::OpenLobby)
        ->OnBuild();
}

void UIColosseumPopup::OnFactoryManagerClick() {
    if (IsCloseLock()) return;
    const auto sword = DataManager::GameData().GetFactoryLineData(eClassType::Sword);
    if (!sword) return;
    UIPopupManager::Instance()
        ->AddPopup<UIFactoryLinePopup>()
        ->SetState(eGameState::Colosseum)
        ->SetFactoryLineData(sword)
        ->OnBuild();
}

void UIColosseumPopup::OnPassClick() {
    if (IsCloseLock()) return;
    Bgm = true;
    UIHeroPassPopup::Open(ColosseumRun::OpenLobby);
}

void UIColosseumPopup::OnInfoClick() {
    if (IsCloseLock()) return;
    UIPopupManager::Instance()->AddPopup<UIColosseumInfoPopup>()->OnBuild();
}

void UIColosseumPopup::OnNickNameClick() {
    UIPopupManager::Instance()
        ->AddPopup<UINicknamePopup>()
        ->OnCloseCallback([self = Ref(this)] {
            TutorialManager* tutorials = TutorialManager::Instance();
            const auto running = static_cast<eTutorialState>(DataManager::UserData().currentTutorialState);
            // The page turns only when the running tutorial is the colosseum's own, so renaming
            // during another tutorial does not advance it. This happens whether or not the lobby
            // still exists; only the redraw of the name needs it.
            if (tutorials->RunningState() && running == eTutorialState::PvP) tutorials->NextTutorialPage();
            if (self) self->ShowNickName();
        })
        ->OnBuild();
}

void UIColosseumPopup::OnLeaderBoardClick() {
    if (!Device::Current().IsOnline()) {
        UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassage11))->OnBuild();
        return;
    }
    GameServiceManager* services = GameServiceManager::Instance();
    // The sign-in may answer later, so the callback captures nothing of the popup and fetches the
    // service again.
    services->LoginToAction([](bool signedIn) {
        if (signedIn) GameServiceManager::Instance()->OpenLeaderboard(GameServiceGlobalID::PvPRating);
    });
}

Routine UIColosseumPopup::CorDirector() {
    // Held from here until CorScore releases it, so every path through this routine has to end in
    // CorScore; a return before it would leave the lobby's buttons dead.
    SetCloseLock(true);
    co_await Seconds(kDirectorDelaySeconds);
    if (DataManager::UserData().pvpTotalScoreAdd > 0) {
        // The crowns fly to the reward mark when it is visible and to the experience bar
        // otherwise, so they never aim at a hidden node.
        Node* target = GoPassReward->ActiveInHierarchy() ? GoPassReward.Get() : PassExPImg->GetNode();
        const Vec2 start = MatchingBtn->GetNode()->Position();
        const Vec2 right = MatchingBtn->GetNode()->Right();
        const int order = GetNode()->SortingOrder() + kCrownOrderAboveUi;
        for (int i = 0; i < kCrowns; ++i) {
            // Each crown starts at a random point up to 5 units to either side of the fight
            // button, measured along the button's own right axis.
            const Vec2 from = start + right * Random::Range(-kCrownSpread, kCrownSpread);
            UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::Crown,
                                                      target->Position(), from, false)
                ->SetBezier(true, eBezierDirection::Random, 3)
                ->SetStartRandomViewPortSize(kCrownJitter)
                ->SetSpeed(kCrownSpeed)
                ->SetAcceleration(kCrownAcceleration)
                ->SetStartScale(kCrownScale)
                ->SetLastScale(kCrownScale)
                ->SetSortingOrder(order)
                ->SetEndEvent([crown = PassCrownImg, pass = CrownImg] {
                    // Crowns land in quick succession. The running punch is killed and the scale
                    // set back to 1 first; otherwise a new punch would start from a half-grown
                    // image and the size would drift. Both images are held as Refs because a crown
                    // can land after the popup is gone.
                    for (Image* image : {crown.Get(), pass.Get()}) {
                        if (!image) continue;
                        Tweens::Kill(image->GetNode());
                        image->GetNode()->SetLocalScale(1);
                        Tweens::PunchScale(image->GetNode(), kCrownPunch, kCrownPunchSeconds, 10, 1);
                    }
                    SoundManager::OnPlay(Sound_SFXPvPCrown1);
                })
                ->OnBuild();
            co_await NextFrame();
        }
        co_await Seconds(kAfterCrownsSeconds);
    }
    co_await CorScore();
}

Routine UIColosseumPopup::CorScore() {
    UserData& user = DataManager::UserData();
    // Taken once, before the roll, so that the step does not change as the pending amount shrinks.
    const int step = ColosseumTrophies::RollStep(user);
    // Ends only at exactly zero, for gains and losses alike, so Roll must land on zero and not
    // step over it.
    while (user.pvpTotalScoreAdd != 0) {
        const bool levelled = ColosseumTrophies::Roll(user, step);
        // The change clip plays on a level gained while the reward mark is still hidden; OnRenewal
        // shows the mark itself after the roll.
        if (levelled && !GoPassReward->ActiveSelf()) Ani->Play("Change");
        CheckReward();
        co_await NextFrame();
    }
    ColosseumTrophies::FinishRoll(user);
    GameServiceManager* services = GameServiceManager::Instance();
    // Sent after FinishRoll, so the leaderboard gets the settled score and not a value from the
    // middle of the roll. Without a sign-in it is skipped silently; no login is asked for here.
    if (services->IsAuthenticated()) services->ReportLeaderboard(GameServiceGlobalID::PvPRating, user.pvpScore);
    SetCloseLock(false);
    OnRenewal();
    if (ColosseumLeague::IsOfferDue(user)) OfferLeaguePackage();
}

// The offer and the day's flag are saved at once, so that a quit cannot bring a second offer the same day.
void UIColosseumPopup::OfferLeaguePackage() {
    // MakeOffer may return nothing. The save and the marks are still updated then, and only the
    // popup is left out.
    const auto offer = ColosseumLeague::MakeOffer(DataManager::UserData());
    DataManager::SaveData(0);
    UpdatePackageIcon();
    if (offer) UILeaguePackagePopup::Open(offer, ColosseumRun::OpenLobby);
}
