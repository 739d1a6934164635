/*
 * Checks the life of a production line: buying it, raising its level and grade, its speed and
 * prices, and what it wears. A line is a record in the shared user state, and the free functions
 * read or change it together with the tables and the current game state. Several of them refresh
 * one aspect only, so after a level change the tests call the matching update for costumes, grade
 * or machine looks themselves. Some take a game state as argument, yet the game's current state
 * can override it.
 */
#include "FactoryFixture.h"
#include "Numbers.h"
#include "data/state/pvp/PvPData.h"
#include "data/state/training/TrainingData.h"
#include "data/tables/InfiniteDataManager.h"

namespace {

using namespace FactoryDataExtensions;
using FactoryLineTest = FactoryFixture;

TEST_F(FactoryLineTest, BuyingALineFitsItsMachinesAndGivesTheirItems) {
    Define("FACTORYLINE_MAX_COUNT", 3);
    Start();
    EXPECT_FALSE(Game().IsFullFactoryLine()) << "full only with more lines than the count";
    EXPECT_EQ(Game().GetOpenFactoryLineCount(), 0);
    // A line has no machines before it is bought, so asking for one gives null.
    EXPECT_EQ(GetMachineWeapon(Line("bow")), nullptr);

    FactoryLineData& bow = Buy("bow");
    Buy("sword");
    // Fitting the machines a second time must not append them again, hence exactly 4 below.
    InitializeMachineData(bow);
    ASSERT_EQ(bow.machineList.size(), 4u);
    EXPECT_EQ(GetMachineHelmet(bow)->ItemData(), Item("hood"));
    EXPECT_EQ(GetMachine(bow, eMachineType::Weapon)->machineSkinName, "wood");
    EXPECT_FALSE(Item("hood")->isLock);
    // The crown is a helmet of the same class but sits in no machine of this line.
    EXPECT_TRUE(Item("crown")->isLock);
    EXPECT_EQ(bow.bestLevel, 1);
    EXPECT_EQ(User().factoryLinePurchaseClassType, eClassType::Bow);
    EXPECT_EQ(Game().GetOpenFactoryLineCount(), 2);
}

TEST_F(FactoryLineTest, AnOpponentsLineGivesThePlayerNothing) {
    Start();
    // This record is built from the table and is not in the user's list. It gets its machines and
    // item keys, but the user's items stay locked.
    FactoryLineData opponent("bow");
    InitializeMachineData(opponent);
    EXPECT_EQ(GetMachineWeapon(opponent)->itemKey, "bow");
    EXPECT_TRUE(Item("bow")->isLock);
    EXPECT_TRUE(Item("hood")->isLock);
}

TEST_F(FactoryLineTest, LevelsBringGradesMachineLooksAndCostumes) {
    Start();
    FactoryLineData& line = Buy("sword");
    // The level goes from 1 to 4, then 9, then 10. The knight's price of 5 is not met at 4 but is
    // at 9, and level 10 completes the first grade.
    LevelUp(line, 3);
    UpdateSkinCostumeData(line);
    EXPECT_TRUE(Costume("knight")->isLock);

    LevelUp(line, 5);
    UpdateSkinCostumeData(line);
    EXPECT_FALSE(Costume("knight")->isLock);
    EXPECT_TRUE(Costume("king")->isLock) << "sold for jewels";
    EXPECT_FALSE(IsGradeLevelUp(line));

    LevelUp(line, 1);
    EXPECT_TRUE(IsGradeLevelUp(line));
    // Reaching the level does not change the grade by itself. The looks are updated after it
    // because the machine skin comes from the grade.
    UpdateGradeLevel(line);
    UpdateSkinMachineData(line);
    EXPECT_EQ(line.gradeLevel, 2);
    EXPECT_EQ(line.machineList.back()->machineSkinName, "iron");
}

// Tables without a single line level: no level earns a costume, however high.
using FactoryLineWithoutLevelsTest = DataTest;

TEST_F(FactoryLineWithoutLevelsTest, NoLevelEarnsACostume) {
    Rows("Character", "Key|classType\n1|1");
    Rows("FactoryLine", "Key|index|unitKey\nsword|1|1");
    Rows("SkinItem", "Key|skinType|classType|gainType|gainPrice\nknight|1|1|1|1");
    Start();
    FactoryLineData& line = *FindByKey(User().factoryLineDataList, "sword");
    SetPurchaseFactory(line);
    // Level 5 is well above the skin's price of 1, so it is the absence of line levels that keeps
    // it locked.
    LevelUp(line, 4);
    UpdateSkinData(line);
    UpdateSkinCostumeData(line);
    EXPECT_TRUE(FindByKey(User().skinCostumeDataList, "knight")->isLock);
}

TEST_F(FactoryLineTest, RaidsUseEveryLineEverBoughtAtItsBestLevel) {
    Start();
    FactoryLineData& line = Buy("sword");
    LevelUp(line, 11);
    // Puts the line in the state a vacation can leave: not bought, at level 1, with the best level
    // still 12.
    line.level = 1;
    line.isBuy = false;
    EXPECT_FALSE(IsBuy(line));
    EXPECT_EQ(GetLevel(line, eGameState::World), 1);
    EXPECT_EQ(GetGradeLevel(line, eGameState::World), 1);
    // The raid grade follows from the best level, and 12 is past the 10 that ends grade 1.
    EXPECT_EQ(GetGradeLevel(line, eGameState::Raid), 2);

    // From here the current state wins over the argument: asking for the World level still gives
    // the best level, 12.
    Game().CurrentGameState = eGameState::BossChallenge;
    EXPECT_TRUE(IsBuy(line));
    EXPECT_TRUE(IsTurbo(line));
    EXPECT_EQ(GetLevel(line, eGameState::World), 12);
}

TEST_F(FactoryLineTest, ProductionSpeedsUpWithGradeTrainingAndTheBetterOfBoosterAndTurbo) {
    DefineList("TRAINING_BUILDTIME_EFFECTVALUELIST", "1,7");
    Define("FACTORYLINE_PRODUCTSECOND_MINIMUM", 2);
    Define("BOOSTER_PRODUCTIONTIME_RATE", 1);
    Define("BOOSTER_MAX_DURATION", kHour);
    Start();
    FactoryLineData& line = Line("sword");
    line.gradeLevel = 2;
    // One grade up takes 2 seconds off 10. Three grades would leave 4, but the line's own minimum
    // is 5.
    EXPECT_EQ(GetFactoryLineProductSecond(line), 8);
    line.gradeLevel = 4;
    EXPECT_EQ(GetFactoryLineProductSecond(line), 5);

    User().trainingDataProductSpeed->level = 1;
    // Training is taken off after that minimum is applied, so it can go below it: 5 - 1 = 4.
    EXPECT_EQ(GetFactoryLineProductSecond(line), 4);
    EXPECT_EQ(GetFactoryLineProductSecond(Line("bow")), 8);
    User().trainingDataProductSpeed->level = 9;
    // FACTORYLINE_PRODUCTSECOND_MINIMUM is the last floor and applies after training as well.
    EXPECT_EQ(GetFactoryLineProductSecond(Line("bow")), 2);
    EXPECT_EQ(GetFactoryLineProductSecond(Line("axe")), 8) << "the list has no entry for it";

    line.turboSpeedRate = 0.25f;
    // Speed rates divide the time: 4 / 1.25 = 3.2. With the booster's rate of 1 it is 4 / 2 = 2.
    EXPECT_FLOAT_EQ(GetFactoryLineProductSecond(line), 3.2f);
    BoosterDataExtensions::AddBooster(Game().GetBoosterData(eBoosterType::Product), eBoosterType::Product, kMinute);
    EXPECT_EQ(GetFactoryLineProductSecond(line), 2);
    EXPECT_TRUE(IsTurbo(line));
    // The time reported is the booster's, as the turbo rate was set without any duration.
    EXPECT_EQ(GetTurboCurTime(line), kMinute);
}

TEST_F(FactoryLineTest, LevelPricesRiseWithOrWithoutACurveAndLeaveOutFreeLevels) {
    Start();
    // Makes sure that no price curve is loaded for the axe, so that the next line tests the
    // calculation from the table's price and power.
    ASSERT_FALSE(InfiniteDataManager::IsCachFactoryLinePrice(static_cast<int>(eClassType::Axe), 1));
    EXPECT_EQ(Real(GetFactoryLineLevelUpPrice(Line("axe"), 3)), 100 + 200 + 400);

    const FactoryLineData& line = Line("sword");
    EXPECT_EQ(Real(GetFactoryLineAddPrice(line)), 50);
    EXPECT_EQ(Real(GetFactoryLineLevelUpPrice(line, 5)), 100 + 200 + 400 + 800 + 1600);

    User().skipFactoryUpgrade = 3;
    // With 3, the step to every third level is free. Going from level 1 to 6, the steps to 3 and
    // 6, worth 200 and 1600, drop out and 1300 remains.
    EXPECT_EQ(Real(GetFactoryLineLevelUpPrice(line, 5)), 100 + 400 + 800);
    Game().CalculateSkinEffectValue(eSkinSetEffectType::FactoryLevelUpCostRate, 0.5f);
    // The cost rate takes half off the 1300. With a skip of 1 every step is free and the price is
    // 0.
    EXPECT_EQ(Real(GetFactoryLineLevelUpPrice(line, 5)), 650);
    User().skipFactoryUpgrade = 1;
    EXPECT_EQ(Real(GetFactoryLineLevelUpPrice(line, 5)), 0);
}

TEST_F(FactoryLineTest, BrowsingSkipsLinesThatAreNotBoughtAndWrapsRound) {
    Start();
    const FactoryLineData& sword = Line("sword");
    // When no line qualifies, the search comes back to the line it started from.
    EXPECT_EQ(GetNextFactoryLineData(sword, eGameState::World)->Key, "sword") << "none is bought";
    Buy("sword");
    FactoryLineData& axe = Buy("axe");
    EXPECT_EQ(GetNextFactoryLineData(sword, eGameState::World)->Key, "axe");
    EXPECT_EQ(GetNextFactoryLineData(axe, eGameState::World)->Key, "sword");

    // The line has been bought once but is not bought now, so browsing passes over it in the world
    // and stops at it in a raid.
    Buy("bow").isBuy = false;
    EXPECT_EQ(GetPrevFactoryLineData(axe, eGameState::World)->Key, "sword");
    EXPECT_EQ(GetPrevFactoryLineData(axe, eGameState::Raid)->Key, "bow");
}

TEST_F(FactoryLineTest, TheColosseumTeamHoldsEachBoughtClassAtMostOnce) {
    Define("PVP_PICK_HERO_COUNT", 3);
    Start();
    auto& team = User().pvpPickHero;
    Buy("sword");
    SetPvPHero(team);
    // The sword alone does not fill a place, although it is bought.
    EXPECT_TRUE(team.empty()) << "the colosseum opens with the axe line";

    Buy("axe");
    // Marks a place as changed, and setting up the team must clear the mark. The second call shows
    // that running it again adds no hero twice.
    User().PvPChange[1] = true;
    SetPvPHero(team);
    SetPvPHero(team);
    ASSERT_EQ(team.size(), 2u);
    // Only two classes are bought, so the third place stays empty. The order of the team is not
    // fixed, which is why the entry below is compared with team[1] and not with a named class.
    EXPECT_THAT((std::vector{team[0]->Key, team[1]->Key}), testing::UnorderedElementsAre("sword", "axe"));
    ASSERT_EQ(User().PvPTeamSet.size(), 2u);
    EXPECT_EQ(User().PvPTeamSet[1]->Index, 1);
    EXPECT_EQ(User().PvPTeamSet[1]->ClassType, team[1]->classType);
    EXPECT_FALSE(User().PvPChange[1]);
}

TEST_F(FactoryLineTest, ALineShowsTheFirstMarkOfItsCostumesHelmetsAndWeapons) {
    Start();
    const FactoryLineData& line = Line("sword");
    EXPECT_EQ(GetNoticeMarkType(line), eNoticeIconMarkType::None);
    // The marks are set from the last place searched to the first, so each new one must hide those
    // before it: weapon skin, then helmet, then costume.
    ItemSkin("goldBlade")->noticeMark = eNoticeIconMarkType::Notice;
    EXPECT_EQ(GetNoticeMarkType(line), eNoticeIconMarkType::Notice);
    Item("mask")->noticeMarkType = eNoticeIconMarkType::New;
    EXPECT_EQ(GetNoticeMarkType(line), eNoticeIconMarkType::New);
    Costume("king")->noticeMark = eNoticeIconMarkType::New;
    // A New mark on a costume comes out as Notice for the line.
    EXPECT_EQ(GetNoticeMarkType(line), eNoticeIconMarkType::Notice);
    EXPECT_EQ(GetNoticeMarkType(Line("bow")), eNoticeIconMarkType::None);
    Game().CurrentGameState = eGameState::Raid;
    EXPECT_EQ(GetNoticeMarkType(line), eNoticeIconMarkType::None);
}

TEST_F(FactoryLineTest, WhatALineWearsAndHandsOutSurvivesARestart) {
    Start();
    EXPECT_EQ(Line("sword").CostumeData(), Costume("squire"));
    // The mask belongs to no machine of this line, so equipping it adds it to the helmets that the
    // line hands out.
    SetEquipItem(Buy("sword"), Item("mask"));
    ItemDataExtensions::SetGrade(*Item("mask"), 3);
    Game().EquipSkinCostumeData(Costume("king"));
    Game().EquipSkinItemData(ItemSkin("goldBlade"));
    EXPECT_TRUE(GetMachineWeapon(Line("sword"))->isChangeItem);

    Restart();
    // Looked up again, because the restart loads the user's records anew.
    const FactoryLineData& line = Line("sword");
    EXPECT_TRUE(IsEquipSkinItemData(line, *Costume("king")));
    // Shared pointers compare by identity, so the loaded machine must hold the user's own item and
    // not a copy.
    EXPECT_EQ(GetMachineHelmet(line)->ItemData(), Item("mask"));
    EXPECT_EQ(Item("mask")->itemOptionList.size(), 2u);
    EXPECT_EQ(Item("blade")->SkinData(), ItemSkin("goldBlade"));
    EXPECT_EQ(ItemDataExtensions::GetItemResourceKey(*Item("blade")), "goldArt");
    EXPECT_EQ(line.helmetItemDataList, (RecordList<ItemData>{Item("cap"), Item("mask")}));
}

}  // namespace
