// The boss challenge's lobby and tickets, and a run from the lobby to its result and back.
#include "TableKeys/Define.h"
#include "app/GameTest.h"
#include "battle/units/BaseUnit.h"
#include "battle/units/UnitManager.h"
#include "core/fsm/StateID.h"
#include "core/time/TimerManager.h"
#include "core/time/UtilTime.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "modes/bosschallenge/lobby/UIBossChallengeFrame.h"
#include "modes/bosschallenge/lobby/UIBossChallengePopup.h"
#include "modes/bosschallenge/result/UIBossChallengeResultPopup.h"
#include "modes/bosschallenge/result/UIBossChallengeRewardBox.h"
#include "modes/bosschallenge/tickets/UIBossChallengeBuyTicketPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/UIUserLevelUpPopup.h"

namespace {

using namespace TableKeys;

constexpr std::string_view kFirstBoss = "BossChallenge_10001";

class BossChallengeLobbyTest : public GameTest {
protected:
    // On the world map with the first boss open: its stage is passed by one.
    void OpenLobby(int bestStage = 151) {
        Play(
            "start\n console UserLevel 12\n console Stage 180\n console Stage 1\n until UIUserLevelUpPopup\n "
            "relaunch\n start");
        // Written after the second start and before the lobby is tapped, so the popup opens on
        // this value. The lock test passes 150 to find the first boss still closed, and 151 is
        // enough to open it.
        User().stageData.bestStage = bestStage;
        Play("tap TabWorldMap\n wait 1\n tap ButtonBossChallenge\n wait 1\n expect-visible UIBossChallengePopup");
    }

    static BossChallengeData& FirstBoss() { return *State().GetBossChallengeData(kFirstBoss); }
    static BossChallengeTicket& Tickets() { return User().bossChallengeTicket; }
    template <class Popup>
    static bool IsPopup() {
        return UIPopupManager::Instance()->IsPopup<Popup>();
    }
    // What the first boss's cell shows.
    static bool IsShown(std::string_view part) {
        // A cell counts only when it is active and holds the first boss's data; inactive cells and
        // those without data are passed over. The lobby must be open, since the popup found here
        // is used at once. The answer is the part's own switch, whatever its parents' state.
        for (UIBossChallengeFrame* frame :
             Find<UIBossChallengePopup>()->GetNode()->GetComponentsInChildren<UIBossChallengeFrame>()) {
            if (frame->GetNode()->ActiveInHierarchy() && frame->data && frame->data->Key == kFirstBoss) {
                return frame->GetNode()->Find(part)->ActiveSelf();
            }
        }
        // Without this failure, the false returned below would let an EXPECT_FALSE pass although
        // no cell was looked at.
        ADD_FAILURE() << "the first boss is not in view";
        return false;
    }
    // Into the run and past its banners.
    void Enter(std::string_view button) {
        // The button decides how the run is paid for: GoFreeButton takes the free entry and
        // GoButton a ticket. The booster popup is waited for and closed here, so that the caller
        // goes on with nothing over the battle.
        Play("tap " + std::string(button) + "\n until UIBoosterSuccess 10\n wait 1\n tap ButtonClose\n wait 0.5");
    }
    // Ends the run at once, with whatever chests it holds.
    static void FellTheBoss() {
        // The boss is put into its dying state directly and no damage is added, so the chest count
        // stays what the test made it. With no monster on the field nothing happens, and the
        // caller's wait for the result popup is what fails.
        if (BaseUnit* boss = UnitManager::Instance()->GetMonster()) boss->SetState(UnitStateID::Die);
    }
};

TEST_F(BossChallengeLobbyTest, TheFirstBossOpensOneStagePastItsOwn) {
    OpenLobby(150);
    EXPECT_TRUE(IsShown("GoLock"));
    Play("expect-text UIBossChallengeFrame/TextLock Clear stage 150 first");
    // The lobby is closed before the stage changes and tapped open again afterwards, so the checks
    // below don't rely on an open cell noticing the new value.
    UIPopupManager::Instance()->ClearPopup();
    User().stageData.bestStage = 151;
    Play("tap ButtonBossChallenge\n wait 1");
    EXPECT_FALSE(IsShown("GoLock"));
    EXPECT_TRUE(IsShown("GoFreeButton"));
    EXPECT_FALSE(IsShown("GoButton"));
}

TEST_F(BossChallengeLobbyTest, AFreeEntryKeepsTheTicketsThenOneTicketLeavesNoneAndNoneOpensTheShop) {
    OpenLobby();
    // Read before entering, so the comparison after the free run holds whatever number of tickets
    // the player starts with.
    const int tickets = Tickets().GetTicket();
    Enter("GoFreeButton");
    ASSERT_EQ(State().CurrentGameState, eGameState::BossChallenge);
    EXPECT_EQ(FirstBoss().enterCount, 1);
    EXPECT_EQ(Tickets().GetTicket(), tickets);

    FellTheBoss();
    Play("until UIBossChallengeResultPopup 5\n until ButtonFrame 8\n tap ButtonFrame/Button\n wait 1.5");
    ASSERT_EQ(State().CurrentGameState, eGameState::WorldMap);
    EXPECT_FALSE(IsShown("GoFreeButton")) << "the day's free entry is used up";
    EXPECT_TRUE(IsShown("GoButton"));

    // A single ticket makes the paid entry take the count from 1 to 0, which leaves the third try
    // with nothing to pay. The entry count rises for free and paid runs alike, to 1 and then 2,
    // and stays at 2 when the third tap opens the ticket shop instead.
    Tickets().ticket = 1;
    Enter("GoButton");
    ASSERT_EQ(State().CurrentGameState, eGameState::BossChallenge);
    EXPECT_EQ(Tickets().ticket, 0);
    EXPECT_EQ(FirstBoss().enterCount, 2);

    FellTheBoss();
    Play(
        "until UIBossChallengeResultPopup 5\n until ButtonFrame 8\n tap ButtonFrame/Button\n wait 1.5\n tap GoButton\n "
        "wait 0.5");
    EXPECT_TRUE(IsPopup<UIBossChallengeBuyTicketPopup>());
    EXPECT_EQ(State().CurrentGameState, eGameState::WorldMap);
    EXPECT_EQ(FirstBoss().enterCount, 2);
}

TEST_F(BossChallengeLobbyTest, ARunByItsTimeRevealsExactlyItsChestsAndTheExitLeavesOnlyTheLobbyOpen) {
    OpenLobby();
    Enter("GoFreeButton");
    // Three thresholds' worth, in three blows.
    for (int i = 0; i < 3; ++i) State().AddDamageBossChallenge(State().bossChallengeDamageMax);
    // The threshold is read afresh for each blow, so every blow fills exactly one chest even if
    // the threshold changes in between: three blows, three chests.
    ASSERT_EQ(State().GetBossChallengeTotalBoxCount(), 3);
    // A copy taken while the run still holds its chests. The list counts from zero and the
    // script's index from one, so this is box [3] below.
    const RewardData third = State().BossChallengeBoxList[2]->reward;
    // Experience earned meanwhile would raise a level-up in the world; the lobby must not close it unseen.
    User().exp_inf = Infinite(1'000'000'000) * 1'000'000'000;
    // Read after the experience is granted and before the run ends, so that only a level gained
    // from here on calls for the level-up popup at the end.
    const int level = User().level;
    FellTheBoss();
    Play("until UIBossChallengeResultPopup 5\n until ButtonFrame 8");

    const auto boxes =
        Find<UIBossChallengeResultPopup>()->GetNode()->GetComponentsInChildren<UIBossChallengeRewardBox>();
    // The popup may hold boxes that are switched off, so the active ones are counted rather than
    // all those found.
    EXPECT_EQ(std::ranges::count_if(boxes, [](auto* box) { return box->GetNode()->ActiveSelf(); }), 3);
    Play("expect-text UIBossChallengeRewardBox[3]/TextRewardCount X" + std::to_string(third.rewardAmount));

    Play("tap ButtonFrame/Button\n wait 2");
    EXPECT_EQ(State().CurrentGameState, eGameState::WorldMap);
    EXPECT_TRUE(IsPopup<UIBossChallengePopup>());
    EXPECT_FALSE(IsPopup<UIBossChallengeResultPopup>());
    // If the level did not rise there is no popup to expect, so the check applies only after a
    // gain.
    if (User().level > level) {
        EXPECT_TRUE(IsPopup<UIUserLevelUpPopup>()) << "a level gained is shown";
    }
}

TEST_F(BossChallengeLobbyTest, TheDoublerTakenOverTheResultPaysTheRunsChestsAgainAndIsOfferedNoMore) {
    OpenLobby();
    Enter("GoFreeButton");
    for (int i = 0; i < 10; ++i) State().AddDamageBossChallenge(State().bossChallengeDamageMax);
    // A chest of runes, and all the runes the run holds.
    const auto& chests = State().BossChallengeBoxList;
    // Runes are chosen because their payment can be read back from the player's rune count. Ten
    // chests make one likely, and the assertion stops the test if none came.
    const auto counted =
        std::ranges::find_if(chests, [](const auto& chest) { return chest->reward.rewardType == eRewardType::Rune; });
    ASSERT_NE(counted, chests.end());
    const RewardData reward = (*counted)->reward;
    // The doubler pays the whole run again, so the runes of every rune chest are summed and other
    // kinds add zero. Chests of 5 and 7 runes, for example, would make 12.
    int runTotal = 0;
    for (const auto& chest : chests)
        runTotal += chest->reward.rewardType == reward.rewardType ? chest->reward.rewardAmount : 0;
    FellTheBoss();
    Play(
        "until UIBossChallengeResultPopup 5\n until ButtonFrame 8\n expect-visible OfferFrame\n expect-hidden "
        "RelicBoxFrame");
    // The run's own chests are already paid when the result shows, so this amount includes the
    // run's total once. Buying the doubler must add the same total a second time.
    const int held = User().rune;
    ASSERT_GE(held, runTotal);

    Play(
        "tap OfferFrame/Button\n wait 0.5\n tap ButtonConfirm\n until StoreSheet\n tap StoreSheet/ButtonBuy\n wait "
        "0.5");
    EXPECT_EQ(User().rune, held + runTotal);
    Play("key escape\n wait 0.5\n expect-hidden OfferFrame\n expect-visible RelicBoxFrame");
    // The iterator still points into the live list, so that list must not be rebuilt between the
    // search and this line. One is added because the script counts boxes from one. The label shows
    // this single chest doubled, not the total of the run.
    const auto index = std::distance(chests.begin(), counted) + 1;
    Play("expect-text UIBossChallengeRewardBox[" + std::to_string(index) + "]/TextRewardCount X" +
         std::to_string(reward.rewardAmount * 2));
    // Nor does the lobby offer it any more.
    Play("tap ButtonFrame/Button\n wait 2\n expect-visible ButtonRelic\n expect-hidden GoRelicUpgradeButton");
}

TEST_F(BossChallengeLobbyTest, TheCounterCountsDownToTheNextTicketAndShowsItWhenItComes) {
    OpenLobby();
    UIPopupManager::Instance()->ClearPopup();
    // The count is filled first and then lowered through SubTicket, so that exactly one ticket is
    // missing and its countdown begins here. The lobby opens about a second later, which is why
    // the timer is expected at 02:59:59 and not at three full hours.
    Tickets().ticket = Tickets().GetTicketMax();
    Tickets().SubTicket(1);
    const int most = Tickets().GetTicketMax();
    Play("tap ButtonBossChallenge\n wait 1");
    Play("expect-text BossChallengeTicket/TextTicket " + std::to_string(most - 1) + "/" + std::to_string(most));
    Play("expect-text BossChallengeTicket/TextTicketTimer <size=30>Next ticket in</size>\\n02:59:59");

    // A whole charge time is added to the seconds already waited, which puts the clock just past
    // the moment the ticket is due. The count then goes from one below the cap to the cap, and MAX
    // replaces the countdown.
    UtilTime::AddOffset(Tickets().GetTicketChargeTime());
    Play("wait 1");
    Play("expect-text BossChallengeTicket/TextTicket " + std::to_string(most) + "/" + std::to_string(most));
    Play("expect-text BossChallengeTicket/TextTicketTimer MAX");
}

TEST_F(BossChallengeLobbyTest, TheTicketShopPaysVideosAndJewelsUpToTheirLimitsAndCountsDownToMidnight) {
    OpenLobby();
    Tickets().ticket = 0;
    Play("tap BossChallengeTicket\n wait 0.5\n expect-visible UIBossChallengeBuyTicketPopup");

    // The fault has to be lifted again at the end of this script, or the videos in the loop below
    // would fail as well.
    Play("fault video-fails\n tap ImageAdsButton\n wait 3\n fault none");
    EXPECT_EQ(Tickets().ticket, 0) << "a failed video pays nothing";
    const int videos = DataManager::GetDefineInt(Define_BOSSCHALLENGE_BOSSTICKET_DAY_ADS_REWARD_MAX);
    // Each reward reveal is waited for and dismissed before the next tap, since it would otherwise
    // lie over the shop. The number of rounds comes from the table, so the test follows a changed
    // daily limit.
    for (int i = 0; i < videos; ++i) {
        Play(
            "tap UIBossChallengeBuyTicketPopup/ImageAdsButton\n until UIRewardEffectPopup\n wait 1.5\n key escape\n "
            "wait 0.5");
    }
    EXPECT_EQ(Tickets().ticket, videos);
    EXPECT_EQ(User().bossChallengeTicketAdsCount, videos);
    // The countdown to midnight runs once the day's videos are spent, and the same key must be
    // gone after the day has changed.
    EXPECT_TRUE(TimerManager::Instance()->IsTimer(UIBossChallengeBuyTicketPopup::kAdsTimerKey));
    Play("tap UIBossChallengeBuyTicketPopup/ImageAdsButton\n wait 3");
    EXPECT_EQ(Tickets().ticket, videos) << "the day's videos are used up";

    // At midnight the shop renews itself with the new day's videos.
    UtilTime::AddOffset(GameData_User_Extensions::GetRemainDayTime(User()) + TimeSpan::FromSeconds(1));
    Play("wait 1");
    EXPECT_EQ(User().bossChallengeTicketAdsCount, 0);
    EXPECT_FALSE(TimerManager::Instance()->IsTimer(UIBossChallengeBuyTicketPopup::kAdsTimerKey));
    Play("expect-text TextAdsRewardCount Left today: " + std::to_string(videos) + "/" + std::to_string(videos));

    const int price = DataManager::GetDefineInt(Define_BOSSCHALLENGE_BOSSTICKET_DAY_BUY_PRICE);
    // The jump past midnight may have brought tickets by recharge, so the count is read anew
    // instead of being taken as the number of videos.
    const int held = Tickets().GetTicket();
    // Both sides of the limit are tried: one jewel short leaves jewels untouched, and the exact
    // price is accepted and leaves zero.
    User().jewel = price - 1;
    Play("tap UIBossChallengeBuyTicketPopup/ImageBuyButton\n wait 0.5");
    EXPECT_EQ(User().jewel, price - 1) << "too few jewels buy nothing";
    User().jewel = price;
    Play("tap UIBossChallengeBuyTicketPopup/ImageBuyButton\n until UIRewardEffectPopup");
    EXPECT_EQ(User().jewel, 0) << "jewels equal to the price are enough";
    EXPECT_EQ(Tickets().ticket, held + 1);
}

TEST_F(BossChallengeLobbyTest, TheBundleIsTakenOnceEvenWhenItsRevealIsSkipped) {
    OpenLobby();
    const auto bundle = State().ShopBossChallengeTicketPackageData();
    // The bundle must be on sale at the start, or the later checks that it has gone would prove
    // nothing.
    ASSERT_TRUE(bundle && ShopPackageDataExtensions::IsPurchasable(*bundle));
    Play("tap BossChallengeTicket\n wait 0.5\n expect-visible GoInappFrame");
    const int jewels = User().jewel;

    Play(
        "tap ButtonBundle\n until StoreSheet\n tap StoreSheet/ButtonBuy\n until UIRewardEffectPopup\n key escape\n "
        "wait 0.5");
    EXPECT_EQ(bundle->userPurchaseCount, 1);
    EXPECT_EQ(Tickets().GetTicketMax(), 5) << "the bundle raises the cap";
    // The gain is measured rather than written down, so the test holds for any number of jewels in
    // the bundle. After the second tap the gain, the tickets and the purchase count must all be
    // unchanged.
    const int paid = User().jewel - jewels;
    const int tickets = Tickets().ticket;
    EXPECT_GT(paid, 0);
    // The back key skipped the reveal and left the shop open; it has renewed itself at the grant all the same.
    ASSERT_TRUE(IsPopup<UIBossChallengeBuyTicketPopup>());
    Play("expect-hidden GoInappFrame");

    // Were the bundle still showing, its button would take nothing more.
    Find<UIBossChallengeBuyTicketPopup>()->GetNode()->Find("GoInappFrame")->SetActive(true);
    Play("tap ButtonBundle\n wait 1\n expect-hidden StoreSheet");
    EXPECT_EQ(bundle->userPurchaseCount, 1);
    EXPECT_EQ(User().jewel - jewels, paid);
    EXPECT_EQ(Tickets().ticket, tickets);
}

}  // namespace
