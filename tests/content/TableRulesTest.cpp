// What the game takes for granted in its tables: breaking one of these would hang it or stall the player.
#include <cmath>
#include <map>
#include <numeric>

#include "TableKeys/Define.h"
#include "TableKeys/Skill.h"
#include "TableKeys/Training.h"
#include "content/ContentTest.h"
#include "data/enums/BattleEnums.h"
#include "data/enums/FactoryEnums.h"
#include "data/enums/HeroEnums.h"
#include "data/enums/ItemEnums.h"
#include "data/enums/RelicEnums.h"
#include "data/enums/ShopEnums.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/reward/RewardData.h"

namespace {

using namespace TableKeys;
using TableRules = ContentTest;

// Table columns store enum values as plain integers, so the enum side is converted for each
// comparison.
template <class Enum>
constexpr int Int(Enum value) {
    return static_cast<int>(value);
}

float Value(std::string_view key) {
    return GameTables::GetDefineValue(key);
}

// A zero among these defines would end up as a divisor or as a period that never advances, so each
// has to be strictly positive. A new define used in either way belongs in this list.
TEST_F(TableRules, DivisorsAndPeriodsAreAboveZero) {
    for (auto key : {Define_COURAGE_MAX,
                     Define_COURAGE_STATE_RATE,
                     Define_COURAGE_SUPER_ATKSPEED_RATE,
                     Define_AUTO_TIME_DEFAULT,
                     Define_AUTO_TIME_DECREASE,
                     Define_SUPERAUTOMERGE_INTERVAL,
                     Define_OFFLINE_NEXT_WAVE_SECOND,
                     Define_OFFLINE_REWARD_PIECE_SECOND,
                     Define_FAIRY_LIFETIME,
                     Define_FACTORYLINE_PRODUCTSECOND_MINIMUM,
                     Define_BOOSTER_MAX_DURATION,
                     Define_GOLDPOCKET_DURATION,
                     Define_MANA_RECOVERY_SECOND_RAID,
                     Define_BOSSCHALLENGE_BOSSTICKET_CHARGEINTERVAL,
                     Define_SKILL_DRAW_CHARGE_LEVEL,
                     Define_TRAINING_MEDAL_BONUS_STAGE,
                     Define_HERO_PASS_EXP,
                     Define_RAID_HIT_ANI_COUNT,
                     Define_RVREWARD_WATCHCOUNT,
                     Define_TOUCHPOWER_DEFALUT,
                     Define_USER_EXP_DEFAULT,
                     Define_ITEM_LVUP_DEFAULT}) {
        EXPECT_GT(Value(key), 0) << key;
    }
    for (auto key : {Define_BOSS_HP_RATE_LIST, Define_MONSTER_STANDARD_HP_RATE_LIST, Define_HERO_BATTLE_SCALE_LIST,
                     Define_EQUIPMENT_MAXLEVEL, Define_BOOSTER_DURATION_LIST, Define_QuickLVUPLevelList}) {
        // The emptiness check is needed because Each accepts an empty list, having nothing to
        // reject.
        EXPECT_THAT(tables.GetDefineValueList(key),
                    testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(testing::Gt(0))))
            << key;
    }
    for (auto key :
         {Skill_Matero_251010001, Skill_Frost_251010002, Skill_SupportUnit_251010006, Skill_ZombieUnit_251010009}) {
        EXPECT_GT(tables.GetTableSkillData(key)->atkInterval, 0) << key;
    }
    for (const auto& training : tables.TableTrainingDictionary) {
        // The smaller of the two is above zero only if both are.
        EXPECT_GT(std::min(training.effectIncreaseLv, training.medalIncreaseLv), 0) << training.Key;
    }
    const auto& mine = *tables.GetTableTrainingData(Training_Jewel_350030009);
    // At a maximum level of 0 or less the product below would take nothing off, and the bound
    // would prove little.
    EXPECT_GT(mine.maxLv, 0);
    // At full training the mine must still take at least one second. With a base of 60, 0.5 off
    // per level and 100 levels, 10 seconds remain and the rule holds; 120 levels would leave 0.
    EXPECT_GE(Value(Define_TRAINING_JEWEL_MINE_SECOND) - mine.effectValue * static_cast<float>(mine.maxLv), 1);
}

TEST_F(TableRules, EveryStageHasAWaveAndEveryKindOfMonster) {
    constexpr float kStagesPerWorld = 100;
    // An exact match, not a bound: changing the number of stages in the table means changing this
    // constant too.
    EXPECT_EQ(Value(Define_STAGE_COUNT), kStagesPerWorld);

    const auto& training = *tables.GetTableTrainingData(Training_Wave_350030007);
    // Found by what it does rather than by key. The assertion below guards the reads of its
    // maximum.
    const auto* relic = tables.TableRelicDictionary.First(
        [](const auto& row) { return row.effectType == Int(eRelicEffectType::WaveDecreaseRate); });
    ASSERT_TRUE(relic);
    EXPECT_GT(training.maxLv, 0);
    // Takes the worst case, with relic and training both at their maximum, and at least one wave
    // must be left. The relic's share is rounded up first: 10 waves less 2.5, counted as 3, less 1
    // for each of 6 levels leaves exactly 1.
    EXPECT_GE(
        Value(Define_WAVE_COUNT) - std::ceil(relic->effMax) - training.effectValue * static_cast<float>(training.maxLv),
        1);

    // Raids look up their monsters by raid type in the place of a world number, so they join the
    // list next to the worlds, which count from 1 up to and including the maximum.
    std::vector worlds{Int(eRaidType::Hydragon), Int(eRaidType::FrostQueen), Int(eRaidType::MagmaLord)};
    for (int world = 1; world <= tables.GetDefineInt(Define_MAX_WORLD); ++world) worlds.push_back(world);
    for (int world : worlds) {
        // Each world or raid needs all four types; one missing combination fails on its own and is
        // named.
        for (auto type : {eMonsterType::Normal, eMonsterType::Boss, eMonsterType::WorldBoss, eMonsterType::Special}) {
            EXPECT_TRUE(tables.GetTableMonsterData(world, Int(type))) << "world " << world << ", type " << Int(type);
        }
    }
}

TEST_F(TableRules, ANewPlayerCanStartAndKeepLevelling) {
    const float firstPrice = std::stof(tables.TableFactoryLineDictionary[0].addPriceInfinite);
    // The first line must be affordable from the starting gold plus the default gold of one
    // monster. With 50 and 10, a price of 60 passes and 61 does not.
    EXPECT_LE(firstPrice, Value(Define_START_GOLD) + Value(Define_MONSTER_STANDARD_GOLD_DEFAULT));
    // This define is stored as text, so it is read by name and parsed.
    EXPECT_GT(std::stoi(tables.GetDefineName(Define_MONSTER_MAXEXP)), 0);
    // Keeps the experience curve within a signed 64-bit integer at the highest level. For 100
    // levels a base of 1.5 gives about 3e17 and fits, while 1.6 gives about 2e20 and does not.
    EXPECT_LT(std::pow(Value(Define_USER_EXP_POW), Value(Define_USER_MAX_LEVEL) - 1), std::pow(2, 63));
    // Attack and health are multiplied by this relic's effect, owned or not.
    EXPECT_TRUE(tables.TableRelicDictionary.First([](const auto& row) {
        return row.effectType == Int(eRelicEffectType::BattleAtkHPIncrease) && row.effValue > 1;
    }));
}

// Walks each line from its hero through its machines to the helmet and weapon they make, and
// requires the same class all the way. The class is not read from the line but counted, so the
// order of the rows matters.
TEST_F(TableRules, EveryLineMakesArmedHeroes) {
    constexpr int kColosseumKeyOffset = 100000;
    // Boom is the highest class and classes count from 1, so its value is also the number of
    // lines.
    ASSERT_EQ(tables.TableFactoryLineDictionary.size(), Int(eClassType::Boom));
    int classType = 0;
    for (const auto& line : tables.TableFactoryLineDictionary) {
        SCOPED_TRACE(line.Key);
        // The count goes up here, once per line, and the hero and item checks below rely on the
        // new value.
        EXPECT_EQ(line.index, ++classType);
        EXPECT_GT(line.lifeTime, 0);
        // Each hero has a second row for the colosseum at a fixed distance: unit key 1001 also
        // calls for 101001. Both rows must have the class of the line and be able to move.
        for (const std::string& key : {line.unitKey, std::to_string(std::stoi(line.unitKey) + kColosseumKeyOffset)}) {
            const auto* hero = tables.GetTableCharacterData(key);
            EXPECT_TRUE(hero && hero->classType == classType && hero->moveSpeed > 0) << key;
        }

        // Machine types count from 1 with Exit as the last, so its value gives the length of the
        // list. The loop below then requires the types in ascending order without gaps.
        ASSERT_EQ(line.machineKeyList.size(), Int(eMachineType::Exit));
        int machineType = 0;
        for (const std::string& key : line.machineKeyList) {
            const auto* machine = tables.GetTableMachineData(key);
            ASSERT_TRUE(machine);
            EXPECT_EQ(machine->machineType, ++machineType);
            // The other machines have no item to compare, so they are done once their place in the
            // order is confirmed.
            if (machineType != Int(eMachineType::Helmet) && machineType != Int(eMachineType::Weapon)) continue;
            const auto kind = machineType == Int(eMachineType::Helmet) ? eItemType::Helmet : eItemType::Weapon;
            const auto* item = tables.GetTableItemData(machine->itemKey);
            EXPECT_TRUE(item && item->classType == classType && item->itemType == Int(kind)) << key;
        }
    }
    for (const auto& item : tables.TableItemDictionary) {
        // Reads as an implication: if the item is a weapon, it must have an attack speed and an
        // action. Other items pass untested.
        EXPECT_TRUE(item.itemType != Int(eItemType::Weapon) || (item.atkSpeed > 0 && !item.actionKey.empty()))
            << item.Key;
    }
    int previousLevel = 1;
    for (const auto& grade : tables.TableFactoryLineLevelList) {
        // The exchange hands back the previous level and stores this one, so levels must rise
        // strictly. Starting from 1, the first grade must be at level 2 or higher.
        EXPECT_GT(grade.lineLevel, std::exchange(previousLevel, grade.lineLevel)) << grade.Key;
        EXPECT_FALSE(grade.skeletonMachineSkinName.empty()) << grade.Key;
    }
}

TEST_F(TableRules, AttacksAndAbnormalStatesEnd) {
    for (const auto& affect : tables.TableAffectDictionary) {
        // An affect of the Long type works through its bullets and needs both a list and a count.
        // Any other kind ends by its duration, so that must be positive.
        if (affect.affectType == Int(eAffectType::Long)) {
            EXPECT_TRUE(!affect.bulletKeyList.empty() && affect.affectBulletCount > 0) << affect.Key;
        } else {
            EXPECT_GT(affect.affectDuration, 0) << affect.Key;
        }
    }
    // A homing shot has no life time: it must turn fast enough to reach its target. Piercing and spawning shots
    // hit nothing that ends them, so only their life time does.
    constexpr float kHomingSpeedMax = 10;
    constexpr float kHomingTurnMin = 60;
    for (const auto& bullet : tables.TableBulletDictionary) {
        SCOPED_TRACE(bullet.Key + " " + bullet.templateName);
        EXPECT_GT(bullet.bulletScale, 0);
        // A shot needs speed or a life time, since one that neither moves nor expires would stay
        // where it is.
        EXPECT_TRUE(bullet.bulletSpeed > 0 || bullet.bulletLifeTime > 0);
        // The behaviour is read off the template name, so renaming a template can take a bullet
        // out of these checks. Homing may appear anywhere in the name, while Pierce and Spawn
        // count only at the end.
        if (bullet.templateName.find("Homing") != std::string::npos) {
            EXPECT_LE(bullet.bulletSpeed, kHomingSpeedMax);
            EXPECT_GE(bullet.bulletAngularSpeed, kHomingTurnMin);
        }
        if (bullet.templateName.ends_with("Pierce") || bullet.templateName.ends_with("Spawn")) {
            EXPECT_GT(bullet.bulletLifeTime, 0);
        }
    }
    for (const auto& abnormal : tables.TableAbnormalDictionary) {
        // Both limits are strict: an effect of -0.99 passes, -1 does not.
        EXPECT_TRUE(abnormal.duration > 0 && abnormal.effectValue > -1) << abnormal.Key;
    }
}

// Three separate ways to lock content away: too few slots for lines or stones, a training whose
// gates never open, and a milestone out of order.
TEST_F(TableRules, EveryLineSlotAndTrainingCanBeReached) {
    constexpr float kBoardCells = 20;
    EXPECT_GE(Value(Define_FACTORYLINE_MAX_COUNT), static_cast<float>(tables.TableFactoryLineDictionary.size()));
    EXPECT_LE(Value(Define_MERGE_SLOT_DEFAULT), Value(Define_MERGE_SLOT_MAX));
    // The default must fit the maximum, and the maximum the 20 cells of the board, so a slot
    // always has a cell.
    EXPECT_LE(Value(Define_MERGE_SLOT_MAX), kBoardCells);

    // A training opens when the one at its gate's place is gained, so every gate must lead back to an open one.
    std::map<int, int> gateAt;
    for (const auto& training : tables.TableTrainingDictionary) {
        // Gate 0 means that a training is open from the start, so no training may sit at place 0
        // itself.
        EXPECT_NE(training.locationNum, 0) << training.Key;
        // The insertion fails if the place is already taken, so this also proves that no two
        // trainings share one.
        EXPECT_TRUE(gateAt.emplace(training.locationNum, training.gainConditionNum).second) << training.Key;
    }
    for (const auto& [place, firstGate] : gateAt) {
        int gate = firstGate;
        // Follows the gates until one is open: from place 3 by way of 2 and 1 to 0. A gate with no
        // training becomes -1, which never turns into 0. The step limit ends loops: if places 1
        // and 2 wait for each other, the walk stops after three steps on a gate other than 0 and
        // fails.
        for (size_t steps = 0; gate != 0 && steps <= gateAt.size(); ++steps) {
            const auto found = gateAt.find(gate);
            gate = found == gateAt.end() ? -1 : found->second;
        }
        EXPECT_EQ(gate, 0) << "the training at place " << place << " never opens";
    }

    // The adventure track looks no further than the first stage not yet reached.
    int previousStage = 0;
    for (const auto& milestone : tables.TableAdventureItemDictionary) {
        // Stages must rise strictly from row to row, and the first must be above 0.
        EXPECT_GT(milestone.stage, std::exchange(previousStage, milestone.stage)) << milestone.Key;
    }
}

// Row order, step number and the links between stones must all tell the same story, from the first
// key in the defines to a last stone without a successor.
TEST_F(TableRules, StonesFormOneChain) {
    std::string next = tables.GetDefineName(Define_FIRST_MERGE_KEY);
    int step = 0;
    for (const auto& stone : tables.TableMergeDictionary) {
        // Compares this key with the one the previous stone announced, then moves on to the next.
        // The key comparison two lines down relies on that update having happened.
        EXPECT_EQ(stone.Key, std::exchange(next, stone.nextItemKey));
        EXPECT_EQ(stone.step, ++step);
        // Keys are compared as text, so they need equal lengths to sort like numbers: "10" comes
        // before "9".
        EXPECT_TRUE(next.empty() || stone.Key < next) << stone.Key;
    }
    // Only an empty link on the last row closes the chain. An announced stone without a row would
    // be left over here.
    EXPECT_EQ(next, "");
}

TEST_F(TableRules, QuestsCanBeDrawnAndPaid) {
    constexpr size_t kDailyQuestsAndASpare = 4;
    // Counts only quests with a condition of 1 or less, so adding quests with higher conditions
    // does not help to meet this minimum.
    EXPECT_GE(tables.TableQuestDailyDictionary.Where([](const auto& row) { return row.condition <= 1; }).size(),
              kDailyQuestsAndASpare);

    // Quests may pay with these five types and no others; both loops below share the matcher.
    const auto isPaid =
        testing::AnyOf(Int(eRewardType::Jewel), Int(eRewardType::NormalEquipment), Int(eRewardType::HighEquipment),
                       Int(eRewardType::WeaponCoin), Int(eRewardType::HelmetCoin));
    for (const auto& quest : tables.TableQuestDailyDictionary) {
        EXPECT_THAT(quest.rewardType, isPaid) << quest.Key;
        EXPECT_GT(quest.countMin, 0) << quest.Key;
    }
    for (const auto& quest : tables.TableQuestAchievementDictionary) {
        EXPECT_THAT(quest.rewardType, isPaid) << quest.Key;
        // The target and its first increase must both be positive, which the smaller of the two
        // decides.
        EXPECT_GT(std::min(quest.count, quest.countInc1), 0) << quest.Key;
    }
}

TEST_F(TableRules, RandomDrawsHaveEnoughToDrawFrom) {
    constexpr size_t kDailyGears = 3;
    constexpr int kOfferSlots = 6;
    // Gears with a display chance of zero do not count towards the three that are needed.
    EXPECT_GE(tables.TableGearDictionary.Where([](const auto& row) { return row.gearDisplayChance > 0; }).size(),
              kDailyGears);
    // For the rate of each gear, the lookup with 1 as its second argument must find a row.
    for (const auto& gear : tables.TableGearDictionary)
        EXPECT_TRUE(tables.GetTableGearData(gear.gearRate, 1)) << gear.Key;

    // An item or a stone may have nothing to offer, and a row fills one slot at most.
    const auto isAlwaysOffered = [](int reward) {
        // Relies on the order of the enum: everything from RandomEquip_Grade1 upwards is ruled
        // out, so a new reward type placed after it is ruled out too.
        return reward != Int(eRewardType::MergeStone) && reward < Int(eRewardType::RandomEquip_Grade1);
    };
    for (auto type : {eShopItemType::Daily, eShopItemType::RelicDaily}) {
        for (int slot = 1; slot <= kOfferSlots; ++slot) {
            // The row must list this slot alone. One for slots 1 and 2 might be spent on slot 2
            // and leave 1 empty, so it does not count. Two shop types with six slots each make
            // twelve combinations to cover.
            EXPECT_TRUE(tables.TableShopDailyDictionary.First([&](const auto& row) {
                return row.shopItemType == Int(type) && row.numberList == std::vector{slot} &&
                       isAlwaysOffered(row.rewardType);
            })) << "type "
                << Int(type) << ", slot " << slot;
        }
    }

    for (const auto& chest : tables.TableChestDictionary) {
        // The lists run in parallel: entry 2 of each belongs to reward 2. A shorter one would
        // leave a reward without its amount or chance.
        for (const auto& list : {chest.amountMinList, chest.amountMaxList, chest.amountPerList}) {
            EXPECT_EQ(list.size(), chest.rewardList.size()) << chest.Key;
        }
        // The chances must add up to exactly 100, as 70, 20 and 10 do. An empty list adds up to 0
        // and fails.
        EXPECT_EQ(std::reduce(chest.amountPerList.begin(), chest.amountPerList.end()), 100) << chest.Key;
    }

    // The loop below would pass on an empty table, so the presence of names is checked first. Each
    // name must then get through the bad word check.
    EXPECT_FALSE(tables.TablePvPNameDictionary.empty());
    for (const auto& name : tables.TablePvPNameDictionary) EXPECT_TRUE(tables.CheckBadWordData(name.Name)) << name.Name;
}

}  // namespace
