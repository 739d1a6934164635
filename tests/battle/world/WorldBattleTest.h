// The whole game at its first battle, with ways to put any hero and any monster on the field.
#pragma once

#include "app/GameTest.h"
#include "battle/stage/BaseBattleZone.h"
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitManager.h"
#include "battle/units/UnitMonster.h"
#include "battle/world/StageStateWorld.h"
#include "battle/world/StageWorldBattle.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"

class WorldBattleTest : public GameTest {
protected:
    static constexpr int kPlenty = 1'000'000'000;

    void SetUp() override { Play("start"); }

    static UnitManager& Units() { return *UnitManager::Instance(); }
    static StageWorldBattle& Field() { return *Find<StageStateWorld>()->Battle; }
    static StageData& Stage() { return DataManager::StageData(); }
    static UnitMonster* Monster() { return dynamic_cast<UnitMonster*>(Units().GetMonster()); }
    static float Hp(const BaseUnit* unit) { return static_cast<float>(unit->Ability().hp); }

    static void SetHp(BaseUnit* unit, int hp) {
        AbilityData& ability = unit->UnitData()->ability;
        ability.hp = ability.maxHP = hp;
    }

    // Takes the place of the one there is. It is harmless until a test gives it an attack again.
    static UnitMonster* PutMonster(eMonsterType type = eMonsterType::Normal, int hp = kPlenty) {
        Units().DestroyAllMonster();
        UnitMonster* monster = Field().CreateMonster(type);
        monster->TableUnitActionData = nullptr;
        SetHp(monster, hp);
        return monster;
    }

    // With the first helmet and weapon of its class, and not yet on the field.
    static UnitCharacter* MakeHero(eClassType classType = eClassType::Sword) {
        const auto line = State().GetFactoryLineData(classType);
        const auto data = std::make_shared<CharacterData>(DataManager::GetTableFactoryLineData(line->Key)->unitKey);
        CharacterDataExtensions::Initialize(*data, *line);
        const std::string items = "2010" + std::to_string(static_cast<int>(classType));
        CharacterDataExtensions::AddItemData(*data, std::make_shared<ItemData>(items + "0001"));
        CharacterDataExtensions::AddItemData(*data, std::make_shared<ItemData>(items + "0002"));
        UnitCharacter* hero = Units().CreateCharacter(data->Key);
        hero->OnEnter(data);
        hero->OnEquipItem();
        return hero;
    }

    // In its seat, with 1000 hit points that do not drain, and no defence.
    UnitCharacter* SeatHero(eClassType classType = eClassType::Sword) {
        UnitCharacter* hero = MakeHero(classType);
        Field().OnUnitEnter(hero);
        SetHp(hero, 1000);
        hero->CharacterData->ability.lifeTime = 0;
        hero->CharacterData->ability.def = 0;
        EXPECT_TRUE(RunUntilState(hero, UnitStateID::Attack));
        return hero;
    }

    bool RunUntilState(const BaseUnit* unit, UnitStateID state, double seconds = 5) {
        return Game().RunUntil([=] { return unit->CurrentStateID() == state; }, seconds);
    }

    static AffectData Blow(int atk, std::string_view actionKey = {}, std::string_view abnormalKey = {}) {
        AbilityData ability;
        ability.atk = atk;
        return {{}, actionKey, ability, ElementalData::Normal().Key, abnormalKey};
    }
};
