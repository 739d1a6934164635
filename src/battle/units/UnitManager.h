// The registry of the units that are alive: heroes on the lines and in battle, and the monster they fight.
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "battle/units/GuidList.h"
#include "core/MonoSingleton.h"
#include "data/enums/HeroEnums.h"
#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"

class BaseUnit;
class UnitCharacter;

class UnitManager final : public MonoSingletonDontDestory<UnitManager> {
public:
    // Spawns a hero of that character row, which the caller then enters. Null when there is no such row.
    UnitCharacter* CreateCharacter(std::string_view key);
    void AddCharacter(UnitCharacter* unit);
    void RemoveCharacter(UnitCharacter* unit);
    UnitCharacter* GetCharacter(std::string_view guid) const;
    // In the order in which they joined; a copy, so that the caller may kill as it goes.
    std::vector<UnitCharacter*> GetBattleCharacters() const;

    void AddCharacterBattleGuid(const std::string& guid);
    void RemoveCharacterBattleGuid(const std::string& guid) { CharacterBattleGuidList.Remove(guid); }
    void AddCharacterFactoryGuid(const std::string& guid) { CharacterFactoryGuidList.Add(guid); }
    void RemoveCharacterFactoryGuid(const std::string& guid) { CharacterFactoryGuidList.Remove(guid); }
    // Each class has a band of orders, through which its newcomers cycle.
    int GetCharacterSortOrder(std::string_view guid);

    void SetPvPCharacter(PVP_TEAM team, UnitCharacter* unit);
    UnitCharacter* GetPvPCharacter(PVP_TEAM team) const;

    // The gold statue counts as a monster too.
    void AddMonster(BaseUnit* unit);
    void RemoveMonster(BaseUnit* unit);
    BaseUnit* GetMonster() const;
    int GetMonsterCount() const { return static_cast<int>(MonsterDict.size()); }
    bool IsMonster() const { return GetMonsterCount() > 0; }
    // Where heroes aim, with or without a monster.
    Vec2 MonsterHeadPosition() const;
    // Removes the monster and tells the battle state.
    void OnDeadMonster(BaseUnit* monster);

    // None of these raises an event or sends a message.
    void DestroyAllUnit();
    void DestroyAllCharacter();
    void DestroyAllMonster();

    OrderedMap<std::string, Ref<UnitCharacter>> CharacterDict;
    OrderedMap<std::string, Ref<BaseUnit>> MonsterDict;
    GuidList CharacterBattleGuidList;
    GuidList CharacterFactoryGuidList;
    // The dead hero still has its record.
    Signal<UnitCharacter*> onDeadCharacter;
    Signal<UnitCharacter*> onEnterBattleCharacter;

private:
    std::map<int, int> SortOrderDict;
    std::map<PVP_TEAM, Ref<UnitCharacter>> PvPCharacterDict;
};
