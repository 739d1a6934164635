#include "app/GameTest.h"
#include "battle/units/UnitManager.h"
#include "core/time/UtilTime.h"
#include "data/state/factory/FactoryLineData.h"
#include "factory/StageWorldFactory.h"
#include "factory/line/FactoryLine.h"
#include "flow/GameManager.h"
#include "flow/services/account/GameServiceManager.h"

namespace {

class RestartTest : public GameTest {
protected:
    // Leaves the gold of a slain monster on its way to the counter.
    void ThrowGold() {
        Play("console ClearGold\n console MonsterKill\n until UIParticleSprite");
        ASSERT_TRUE(User().gold_inf.IsEmpty());
    }
};

TEST_F(RestartTest, GoldInFlightStaysWithTheGameThatWonIt) {
    Play("start\n wait 2\n console ClearGold");
    GameServiceManager::Instance()->LogIn({});
    Play("wait 1");
    GameServiceManager::Instance()->SaveToCloud(GameData::KEY_USER, State().SaveToCloudJson());
    Play("wait 1");

    ThrowGold();
    GameManager::Instance()->OnRestartGame(eGameState::World, [] { ASSERT_TRUE(State().InitializeCloudLoad()); });
    Play("wait 4\n expect /gold_inf == 0");

    // A restart that keeps the save keeps the gold.
    ThrowGold();
    GameManager::Instance()->OnRestartGame(eGameState::World);
    Play("wait 4\n expect /gold_inf > 0");
}

TEST_F(RestartTest, EveryRestartCountsTheTimeAway) {
    Play("start\n wait 2");
    const int rewards = User().offlineRewardCount;
    User().offlineTime = User().latestTime = UtilTime::Now().AddHours(-2);
    GameManager::Instance()->OnRestartGame(eGameState::World);
    Play("until UIOfflineRewardPopup/GoButtonOk");
    EXPECT_EQ(User().offlineRewardCount, rewards + 1);
}

// The colosseum's clear counts the time away, which renews the world's lines after the world has been cleared, and
// then empties the battle's pools: the world kept lines that no longer ran, and no hero came until the next restart
// or launch. Any restart that counts a minute away or more did it.
TEST_F(RestartTest, TheWorldsLinesRunAfterARestartThatCountsTheTimeAway) {
    Play("start\n console UnlockFactoryLineAll 5\n wait 3");
    User().offlineTime = User().latestTime = UtilTime::Now().AddHours(-2);
    GameManager::Instance()->OnRestartGame(eGameState::World);
    Play("until UIOfflineRewardPopup/GoButtonOk\n tap UIOfflineRewardPopup/GoButtonOk\n wait 1");
    for (const auto& data : State().FactoryLineDataList()) {
        const FactoryLine* line = Find<StageWorldFactory>()->FindFactoryLine(data->Key);
        ASSERT_NE(line, nullptr) << data->Key;
        EXPECT_TRUE(line->GetNode()->ActiveInHierarchy()) << data->Key;
    }
    Play("wait 15");
    EXPECT_FALSE(UnitManager::Instance()->CharacterBattleGuidList.empty());
}

}  // namespace
