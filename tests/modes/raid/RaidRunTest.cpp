// Whole runs of a raid: what each outcome pays, the ways on from the result, and the mana clock.
#include "TableKeys/Define.h"
#include "app/GameTest.h"
#include "battle/units/UnitManager.h"
#include "core/bus/EventManager.h"
#include "core/time/TimerManager.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/user/UserExtensions.h"
#include "flow/GameManager.h"
#include "flow/states/GameStateManager.h"
#include "modes/raid/RaidRun.h"
#include "modes/raid/StageStateRaid.h"
#include "modes/raid/result/UIRaidResultPopup.h"
#include "modes/raid/tickets/UIRaidTicketPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

namespace {

using namespace TableKeys;

int Figure(std::string_view key, std::size_t index) {
    return static_cast<int>(DataManager::GetDefineValueList(key).at(index));
}

class RaidRunTest : public GameTest {
protected:
    // In the first raid at level 1, past the banner and its note.
    void EnterRaid() {
        Play("start\n console Stage 180\n console Stage 1\n wait 1");
        User().raidTicket = 3;
        ASSERT_TRUE(RaidRun::Start(1));
        Play("wait 1.5");
        ASSERT_EQ(State().CurrentGameState, eGameState::Raid);
        Play("wait 3");
        UIPopupManager::Instance()->ClearPopup();
    }

    static void GiveUp() { EventManager::Instance()->OnEvent(eMessage::OnRaidFailClick); }
    static bool IsResultOpen() { return UIPopupManager::Instance()->IsPopup<UIRaidResultPopup>(); }
    static bool IsTopBarShown() { return UIManager::Instance()->Menu->GetNode()->ActiveSelf(); }
};

TEST_F(RaidRunTest, AStartSpendsOneTicketAndNoTicketOffersTheShopInstead) {
    EnterRaid();
    EXPECT_EQ(User().raidTicket, 2);

    User().raidTicket = 0;
    EXPECT_FALSE(RaidRun::Start(1));
    EXPECT_TRUE(UIPopupManager::Instance()->IsPopup<UIRaidTicketPopup>());
    EXPECT_EQ(User().raidTicket, 0);
}

TEST_F(RaidRunTest, AWinPaysTheClearTheFirstClearAndTheDiceOnce) {
    EnterRaid();
    User().diceNumber = 5;
    const int jewels = User().jewel, raidJewels = User().raidJewel, goods = User().raidPoisionJewel;
    // The raid boss's wave, with the first wave's monster standing in for it.
    State().CurrentRaidWave = GameData::WaveRaidBoss;
    Play("console MonsterKill\n wait 1.5");

    ASSERT_TRUE(IsResultOpen());
    EXPECT_EQ(State().RaidBossState, eBossState::Success);
    EXPECT_EQ(User().jewel, jewels + Figure(Define_RAID_REWARD_FIRSTCLEAR, 1));
    EXPECT_EQ(User().raidJewel, raidJewels + Figure(Define_RAID_REWARD_CLEAR, 2));
    EXPECT_EQ(User().raidPoisionJewel,
              goods + Figure(Define_RAID_REWARD_CLEAR, 3) + Figure(Define_RAID_REWARD_FIRSTCLEAR, 3) + 5);
    EXPECT_EQ(State().CurrentRaidData()->level, 1);
    EXPECT_TRUE(IsTopBarShown());

    // No ticket: the shop opens over the result, and nothing is spent.
    User().raidTicket = 0;
    Play("wait 2\n tap SceneObjectButtonNextLevel\n wait 0.5");
    EXPECT_TRUE(UIPopupManager::Instance()->IsPopup<UIRaidTicketPopup>());
    EXPECT_TRUE(IsResultOpen());
    EXPECT_EQ(State().CurrentGameState, eGameState::Raid);
}

TEST_F(RaidRunTest, AGiveUpPaysTheDefeatOnceAndTheDyingMonsterChangesNothing) {
    EnterRaid();
    User().diceNumber = 2;
    const int raidJewels = User().raidJewel, goods = User().raidPoisionJewel;
    GiveUp();
    Play("wait 2");

    EXPECT_EQ(State().RaidBossState, eBossState::Fail);
    EXPECT_EQ(User().raidJewel, raidJewels + Figure(Define_RAID_REWARD_DEFEAT, 2));
    EXPECT_EQ(User().raidPoisionJewel, goods + Figure(Define_RAID_REWARD_DEFEAT, 3) + 2);
    EXPECT_EQ(State().CurrentRaidData()->resultList, std::vector<bool>{false});
}

// Between a kill and the next wave's monster there is a moment in which the player can still give up.
TEST_F(RaidRunTest, AGiveUpJustBeforeTheNextWaveCallsUpNoMonster) {
    EnterRaid();
    Play("console MonsterKill");
    for (int frame = 0; frame < 100 && State().CurrentRaidWave == 1; ++frame) Play("wait 0.02");
    ASSERT_EQ(State().CurrentRaidWave, 2);
    ASSERT_FALSE(UnitManager::Instance()->IsMonster());
    GiveUp();
    Play("wait 1");

    EXPECT_FALSE(UnitManager::Instance()->IsMonster());
    EXPECT_TRUE(IsTopBarShown());
    Play("wait 2\n tap ButtonExit\n wait 3");
    EXPECT_EQ(State().CurrentGameState, eGameState::WorldMap);
    EXPECT_TRUE(IsTopBarShown());
}

// The time-away renewal on resume once stopped the raid's mana for good, and leaving once let it run on for ever.
TEST_F(RaidRunTest, RaidManaOutlivesARenewalAndEndsWithTheRaid) {
    EnterRaid();
    State().CurrentRaidMP = 0;
    GameStateManager::Instance()->OnRenewal();
    Play("wait 3.5");
    EXPECT_GT(State().CurrentRaidMP, 0);

    GameManager::Instance()->OnRestartGame(eGameState::World, {});
    Play("wait 1");
    EXPECT_FALSE(TimerManager::Instance()->IsTimer(StageStateRaid::kManaTimerKey));
}

}  // namespace
