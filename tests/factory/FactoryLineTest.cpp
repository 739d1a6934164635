/*
 * Runs the factory lines in simulated time and checks the heroes, machine parts and pooled objects
 * at chosen moments. Waits are tuned to the fixture's pace of one hero every five seconds, and
 * they add up within a test, so changing one shifts the checks after it. Heroes are read from a
 * line's CharacterList until they go over to UnitManager's battle characters. Spawn counts of the
 * pools show whether something was duplicated or left behind.
 */
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "core/pools/SpawnManager.h"
#include "core/time/TimerManager.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Image.h"
#include "factory/FactoryTest.h"
#include "flow/GameManager.h"

namespace {

using FactoryLineTest = FactoryTest;

TEST_F(FactoryLineTest, AHeroIsDressedStationByStationAndLeavesAtTheFifthRide) {
    BuyFirstLine();
    Play("wait 4");
    ASSERT_EQ(Line()->CharacterList.size(), 1u);
    const UnitCharacter* hero = Line()->CharacterList.front();
    EXPECT_LT(Distance(hero->Position(), Part("Tank")->Position()), 0.01f);
    EXPECT_FALSE(hero->CharacterData->itemHelmet);

    // This is 10.8 seconds after the purchase. The helmet is on while the hero still stands at the
    // press, and the weapon must wait for the next station.
    Play("wait 6.8");
    EXPECT_LT(Distance(hero->Position(), Part("Press")->Position()), 0.01f);
    EXPECT_TRUE(Wears(*hero, "helmet_sword_1"));
    EXPECT_FALSE(hero->CharacterData->itemWepone);

    Play("wait 5");
    EXPECT_TRUE(Wears(*hero, "weapon_sword_1"));

    // The hero is already at the top of the lift but not yet in battle; the handover comes within
    // the next 1.5 seconds.
    Play("wait 5");
    EXPECT_NEAR(hero->Position().y, Part("OffsetTrapTop")->Position().y, 0.05f);
    EXPECT_THAT(UnitManager::Instance()->GetBattleCharacters(), ::testing::IsEmpty());

    Play("wait 1.5");
    EXPECT_THAT(UnitManager::Instance()->GetBattleCharacters(), ::testing::ElementsAre(hero));
    // The hero that went into battle has left this list, and the four that followed it remain.
    EXPECT_EQ(Line()->CharacterList.size(), 4u);
}

TEST_F(FactoryLineTest, APairOfDaggersIsHandedOverOneAtATime) {
    Play("console UnlockFactoryLineAll 1\n wait 2");
    const UnitCharacter& hero = *Line(2)->CharacterList.back();
    // Stops at the first frame that shows the offhand dagger, because the moment between the two
    // handovers is short. The bound of 1000 frames, 20 seconds, keeps a dagger that never arrives
    // from hanging the test.
    for (int frame = 0; frame < 1000 && !Wears(hero, "offhand_weapon_dagger_1"); ++frame) Step();
    EXPECT_FALSE(Wears(hero, "weapon_dagger_1"));
    EXPECT_FALSE(Part("Forge/Left/Item", 2)->ActiveSelf());
    EXPECT_TRUE(Part("Forge/Right/Item", 2)->ActiveSelf());

    Play("wait 0.7");
    EXPECT_TRUE(Wears(hero, "weapon_dagger_1"));
}

// Each tap doubles the pace for half a second; these come at every phase of the cycle in turn.
TEST_F(FactoryLineTest, ChangesOfPaceLeaveNoHeroBareAndNoLiftStranded) {
    BuyFirstLine();
    const Node* board = Part("Board");
    const float top = Part("OffsetTrapTop")->Position().y;
    int heroes = 0;
    int lifts = 0;
    UnitManager::Instance()->onEnterBattleCharacter.Add([&](UnitCharacter* hero) {
        ++heroes;
        EXPECT_TRUE(Wears(*hero, "helmet_sword_1") && Wears(*hero, "weapon_sword_1"));
    });

    bool wasUp = false;
    for (int frame = 0; frame < 4000; ++frame) {
        // A tap comes every 67 frames, or 1.34 seconds. A cycle at normal pace has 250 frames,
        // which shares no factor with 67, so the taps drift through it: frames 0, 67, 134, 201,
        // then 18 of the next cycle.
        if (frame % 67 == 0) Play("tap Room");
        Step();
        const bool isUp = std::abs(board->Position().y - top) < 0.02f;
        // Counts arrivals, not frames spent at the top: wasUp holds the previous frame's state, so
        // a board that rests there adds one.
        lifts += isUp && !wasUp;
        wasUp = isUp;
    }
    EXPECT_GT(heroes, 12);
    EXPECT_GE(lifts, heroes);
    // The listener refers to the local counter, so it must be gone before this function returns.
    UnitManager::Instance()->onEnterBattleCharacter.Clear();
}

TEST_F(FactoryLineTest, TheStageShowsTheBoughtLinesAndOneForSale) {
    EXPECT_FALSE(Line(1));
    BuyFirstLine();
    Play("wait 3\n tap ButtonBuy\n wait 3");
    ASSERT_TRUE(Line(2));
    EXPECT_FALSE(Line(3));
    // Equal spacing with the first line at height zero: index 2 lies twice as far down as index 1.
    EXPECT_FLOAT_EQ(Line(2)->LocalPosition().y, 2 * Line(1)->LocalPosition().y);
    EXPECT_LT(Line(1)->LocalPosition().y, 0);
    EXPECT_FALSE(Part("GoHidePanel", 1)->ActiveSelf());
    EXPECT_TRUE(Part("GoHidePanel", 2)->ActiveSelf());
    EXPECT_THAT(Line(2)->CharacterList, ::testing::IsEmpty());
}

TEST_F(FactoryLineTest, AChangedItemFliesIntoItsMachineOnce) {
    BuyFirstLine();
    const auto helmet = Record().helmetItemDataList.at(1);
    FactoryDataExtensions::SetEquipItem(Record(), helmet);
    FactoryDataExtensions::SetChangeItem(Record(), *helmet);
    // The second call must add nothing: the line's two machine grips and one flying item make 3.
    // Once the item has landed, 2 are left.
    Find<StageWorldFactory>()->ChangeMachineItemEffect();
    Find<StageWorldFactory>()->ChangeMachineItemEffect();
    EXPECT_EQ(SpawnManager::ItemPool()->SpawnedCount(), 3);

    Play("wait 2");
    EXPECT_EQ(SpawnManager::ItemPool()->SpawnedCount(), 2);
    EXPECT_EQ(Part("Press/Item")->GetComponent<Image>()->GetSprite()->name, "part_helmet_sword_2");
}

TEST_F(FactoryLineTest, ARestartEmptiesTheLinesAndTheyRunAgain) {
    // Eight taps start the turbo, so the restart has a running timer to stop as well as heroes and
    // items to return.
    Play("console UnlockFactoryLineAll 1\n repeat 8 tap Room\n wait 9.2");
    GameManager::Instance()->OnRestartGame(eGameState::World, [] {
        EXPECT_EQ(SpawnManager::FactoryPool()->SpawnedCount(), 0);
        EXPECT_EQ(SpawnManager::ItemPool()->SpawnedCount(), 0);
        EXPECT_FALSE(TimerManager::Instance()->IsTimer("FactoryLineTurbo_" + Record().Key));
    });
    Play("wait 2.5");
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Line(i)->CharacterList.size(), 1u) << i;
    // A grip on each machine, and a second one for the daggers.
    EXPECT_EQ(SpawnManager::ItemPool()->SpawnedCount(), 17);
}

}  // namespace
