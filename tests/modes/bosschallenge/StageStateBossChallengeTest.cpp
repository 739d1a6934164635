/*
 * Runs the boss challenge without its lobby: Enter picks a boss and restarts the game in that
 * mode, and the tests then read the live battle, factory and result popup. They follow damage as
 * it turns into chests and boss levels, up to the full row that ends the run. Order matters: the
 * bought lines are set before Enter, because the mode builds its factory from them, while damage
 * and mana are set after it.
 */
#include "app/GameTest.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "core/UtilText.h"
#include "core/bus/EventManager.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/relic/RelicData.h"
#include "factory/line/FactoryLine.h"
#include "flow/GameManager.h"
#include "flow/LocalizeManager.h"
#include "modes/bosschallenge/BossChallengeBattleSkin.h"
#include "modes/bosschallenge/StageBossChallengeBattle.h"
#include "modes/bosschallenge/StageBossChallengeFactory.h"
#include "modes/bosschallenge/StageStateBossChallenge.h"
#include "modes/bosschallenge/result/UIBossChallengeResultPopup.h"
#include "modes/bosschallenge/result/UIBossChallengeRewardBox.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

#include "TableKeys/Define.h"

namespace {

// The boss of the third row lives in world 2.
constexpr std::string_view kThirdBoss = "BossChallenge_10003";

class StageStateBossChallengeTest : public GameTest {
protected:
    void SetUp() override { Play("start"); }

    // As the lobby's start does it.
    void Enter(std::string_view key) {
        // The boss is chosen before the restart, so that the new stage and the callback find it in
        // place. The wait gives the restart time to finish before a test looks for the stage.
        State().CurrentBossChallengeData = State().GetBossChallengeData(key);
        GameManager::Instance()->OnRestartGame(eGameState::BossChallenge, [] { State().OnEnter_BossChallenge(); });
        Play("wait 1");
    }

    static StageStateBossChallenge& Challenge() { return *Find<StageStateBossChallenge>(); }
    // Null when there is no monster or it is of another type, so a test has to enter the challenge
    // before using it.
    static UnitMonster* Boss() { return dynamic_cast<UnitMonster*>(UnitManager::Instance()->GetMonster()); }
    static int ShownBoxes() {
        const auto boxes =
            Find<UIBossChallengeResultPopup>()->GetNode()->GetComponentsInChildren<UIBossChallengeRewardBox>();
        return static_cast<int>(std::ranges::count_if(boxes, [](auto* box) { return box->GetNode()->ActiveSelf(); }));
    }
};

TEST_F(StageStateBossChallengeTest, TheBossStandsBeforeItsWorldWithTheBoughtLinesInTheirPlaces) {
    auto& lines = State().FactoryLineDataList();
    ASSERT_GE(lines.size(), 4u);
    // A mode fields every line ever bought.
    for (const std::size_t bought : {0, 2, 3}) lines[bought]->isFirstBuy = true;
    // The second line is left out on purpose, to make a gap between bought lines.
    lines[1]->isFirstBuy = false;
    Enter(kThirdBoss);

    const UnitMonster* boss = Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->MonsterData->monsterType, eMonsterType::WorldBoss);
    EXPECT_FLOAT_EQ(boss->GetNode()->LocalScale().x, DataManager::GetDefineValue(TableKeys::Define_MONSTER_BOSS_SCALE));
    EXPECT_EQ(Challenge().Battle->BattleSkin->CurrentIndex(), 2);
    EXPECT_EQ(State().StageEnterTime, -1) << "the clock waits for the banners";
    EXPECT_FALSE(UIManager::Instance()->Menu->GetNode()->ActiveSelf());

    const float spacing = DataManager::GetDefineValue(TableKeys::Define_FACTORYLINE_HEIGHT_DISTANCE);
    StageBossChallengeFactory& factory = *Challenge().Factory;
    EXPECT_EQ(factory.FindFactoryLine(lines[1]->Key), nullptr);
    for (const int bought : {0, 2, 3}) {
        const FactoryLine* line = factory.FindFactoryLine(lines[bought]->Key);
        ASSERT_NE(line, nullptr);
        // Places follow the position in the full list, not among the bought lines: indexes 0, 2
        // and 3 stand at 0, -2 and -3 spacings, and the gap at -1 stays empty.
        EXPECT_FLOAT_EQ(line->GetNode()->LocalPosition().y, -static_cast<float>(bought) * spacing);
    }
}

TEST_F(StageStateBossChallengeTest, AFullRowFellsTheBossGrantsTheChestsWithTheRelicAndShowsThemAll) {
    Enter(kThirdBoss);
    const auto challenge = State().CurrentBossChallengeData;
    const auto* relicRow = DataManager::GetTableRelicData(challenge->TableData()->relicKey);
    const auto relicType = static_cast<eRewardType>(relicRow->relicType);
    // The relic must not be owned yet, or finding it valid after the run would say nothing about
    // the grant.
    ASSERT_FALSE(GameData_Relic_Extensions::IsValid(*State().GetRelic(relicType)));

    // A billion times the boss's health is far more than the row needs, so a single call fills
    // every chest.
    State().AddDamageBossChallenge(State().GetBossChallengeHP() * 1'000'000'000);
    ASSERT_TRUE(State().IsBossChallengeRewardBoxFull());
    EXPECT_FALSE(challenge->isFirstReward) << "nothing is spent before the chests are granted";
    // The damage went straight into the state, so the message is sent by hand to let the running
    // stage react to the full row. The grant is checked only after the result popup has come.
    EventManager::Instance()->OnEvent(eGameState::BossChallenge, eMessage::OnBossChallengeDamage);
    Play("until UIBossChallengeResultPopup 5");

    EXPECT_TRUE(challenge->isFirstReward);
    EXPECT_TRUE(GameData_Relic_Extensions::IsValid(*State().GetRelic(relicType)));
    EXPECT_TRUE(UIManager::Instance()->Menu->GetNode()->ActiveSelf());
    // Every chest granted lands in a box of its own, and none beside them.
    const int chests = State().GetBossChallengeRewardBoxFullCount();
    ASSERT_EQ(State().GetBossChallengeTotalBoxCount(), chests);
    // The boxes appear over time, so the count of shown ones is taken only after this wait.
    Play("wait 6\n expect-visible ButtonFrame\n expect-text UIBossChallengeRewardBox[1]/TextRewardCount X1");
    EXPECT_EQ(ShownBoxes(), chests);
}

TEST_F(StageStateBossChallengeTest, TheClockStartsAfterTheBannersAndEachChestRaisesTheBossLevel) {
    Enter(kThirdBoss);
    // The enter time stays at -1 while the banners show, so zero or more means the clock is
    // running. The title is read only from then on.
    ASSERT_TRUE(Game().RunUntil([] { return State().StageEnterTime >= 0; }, 10));
    const std::string name = LocalizeManager::Localize(State().CurrentBossChallengeData->TableMonster()->nameKey);
    Play("expect-text TextTitle LV1 " + name);

    // A blow worth the first threshold and a little of the second opens one chest and starts on the next.
    UnitMonster* boss = Boss();
    // The blow is one point more than the first threshold: the threshold opens the chest, and the
    // remaining point falls on the next one.
    boss->OnTouchDamage(State().bossChallengeDamageMax + 1);
    ASSERT_EQ(State().GetBossChallengeTotalBoxCount(), 1);
    Play("expect-text TextTitle LV2 " + name + "\n wait 2");
    // The threshold is read again after the blow, so it is now the second chest's. One point of it
    // is already gone, which leaves the maximum less one.
    const std::string left = Util::GetValueText(State().bossChallengeDamageMax - 1);
    Play("expect-text TextHP " + left + "/" + Util::GetValueText(State().bossChallengeDamageMax));
    // The chest may be of either kind, so the label to check is chosen by which count went up.
    Play(State().GetBossChallengeNormalBoxCount() == 1 ? "expect-text TextNormalBox x1"
                                                       : "expect-text TextPremiumBox x1");
}

TEST_F(StageStateBossChallengeTest, ManaGrowsToItsCapUntilTheStatesAreRenewed) {
    Enter(kThirdBoss);
    // Starting from zero makes the value after one recovery equal to the recovery amount itself.
    State().CurrentBossChallengeMP = 0;
    const float interval = DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY_SECOND_RAID);
    // The extra tenth of a second carries the wait past the first recovery but not as far as a
    // second one.
    Play("wait " + std::to_string(interval + 0.1f));
    EXPECT_FLOAT_EQ(State().CurrentBossChallengeMP, DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY));

    // After the renewal two more intervals pass, enough for further recoveries, yet the mana must
    // stay where the first one left it.
    Challenge().OnRenewal();
    Play("wait " + std::to_string(interval * 2));
    EXPECT_FLOAT_EQ(State().CurrentBossChallengeMP, DataManager::GetDefineValue(TableKeys::Define_MANA_RECOVERY));
}

}  // namespace
