// The colosseum's lobby: the player's name, rating, streak, season and hero-pass progress, the day's team, the tickets
// and their countdown to midnight. Its fight button spends a ticket, or a video once none is left, and starts a
// matching; after a match it rolls the pending trophies into the rating with crowns flying to the pass bar.
// XML: NickNameTxt, NickNameHint (shown while there is no name), ScoreTxt, MatchingBtn, MatchingTxt, TicketTimeTxt, Ani
// (clips Idle and Change), GoWin, WinCountTxt, GoAD, SeasonTxt, PassLvTxt, PassExpTxt, PassExPImg, PassCrownImg,
// CrownImg, GoPassDefault, GoPassReward, NoticeIcon, NoticeIconChallenge, PickFrame, PassButton, Icons; the click
// actions below.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class Animator;
class ButtonEx;
class Image;
class LeaguePackageIcon;
class Text;
class UIColosseumPickFrame;
class UINoticeIcon;

class UIColosseumPopup final : public UIBasePopup {
public:
    static constexpr std::string_view TIMER_KEY = "PvPTicketTimer";

    void OnEnter() override;
    void OnActivation() override;
    void OnEnterComplete() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;

    void OnMatchingClick();
    void OnAdMatchingClick();
    void MatchingStart();
    void OnFactoryManagerClick();
    void OnPassClick();
    void OnInfoClick();
    void OnNickNameClick();
    void OnLeaderBoardClick();
    // A nickname is needed first, and a connection: each refusal says why. Answers whether to go on.
    bool MayMatch() const;

    void CheckReward();
    void ShowNickName();
    void UpdatePackageIcon();
    void StartTicketTimer();
    Routine CorDirector();
    Routine CorScore();
    void OfferLeaguePackage();

    Ref<Text> NickNameTxt, ScoreTxt, MatchingTxt, TicketTimeTxt, WinCountTxt, SeasonTxt, PassLvTxt, PassExpTxt;
    Ref<ButtonEx> MatchingBtn;
    Ref<Animator> Ani;
    Ref<Node> GoWin, GoAD, GoPassDefault, GoPassReward, NoticeIcon, PassButton, NickNameHint;
    Ref<UINoticeIcon> NoticeIconChallenge;
    Ref<Image> PassExPImg, PassCrownImg, CrownImg;
    Ref<UIColosseumPickFrame> PickFrame;
    std::vector<Ref<LeaguePackageIcon>> Icons;
    // The next screen plays its own music.
    bool Bgm = false;
};
