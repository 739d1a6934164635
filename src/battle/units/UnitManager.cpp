/*
 * Keeps the registry of units: heroes and monsters by guid, guid lists for the heroes in battle
 * and on the factory line, and one hero for each colosseum team. Heroes are spawned from the unit
 * pool and registered in a separate step, and the battle list holds guids that are looked up in
 * the registry when needed. A single death goes through RemoveCharacter or OnDeadMonster, which
 * tell others of it, while the DestroyAll methods empty pools and registry without that news.
 */
#include "battle/units/UnitManager.h"

#include "battle/BattleContext.h"
#include "battle/affects/Attacks.h"
#include "battle/stage/BaseStageBattle.h"
#include "battle/units/UnitCharacter.h"
#include "battle/units/UnitMonster.h"
#include "core/Collections.h"
#include "core/bus/EventManager.h"
#include "core/pools/SpawnManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UnitManager);

namespace {
constexpr int kOrdersPerClass = 50;
}

UnitCharacter* UnitManager::CreateCharacter(std::string_view key) {
    const auto* row = DataManager::GetTableCharacterData(key);
    return row ? SpawnManager::UnitPool()->Spawn<UnitCharacter>(row->templateName) : nullptr;
}

void UnitManager::AddCharacter(UnitCharacter* unit) {
    CharacterDict.Add(unit->Guid(), unit);
}

// Every guid entry is gone before the callback runs, so a listener that looks through the registry
// no longer finds this hero, though it still receives the unit itself.
void UnitManager::RemoveCharacter(UnitCharacter* unit) {
    RemoveCharacterBattleGuid(unit->Guid());
    RemoveCharacterFactoryGuid(unit->Guid());
    CharacterDict.Remove(unit->Guid());
    onDeadCharacter(unit);
}

UnitCharacter* UnitManager::GetCharacter(std::string_view guid) const {
    return CharacterDict.Get(guid);
}

// Follows the order of the battle list and skips a guid that has no hero in the registry.
std::vector<UnitCharacter*> UnitManager::GetBattleCharacters() const {
    std::vector<UnitCharacter*> heroes;
    for (const std::string& guid : CharacterBattleGuidList) {
        if (UnitCharacter* hero = GetCharacter(guid)) heroes.push_back(hero);
    }
    return heroes;
}

// The hero must have been added with AddCharacter first, because the callback gets whatever the
// registry holds for this guid.
void UnitManager::AddCharacterBattleGuid(const std::string& guid) {
    CharacterBattleGuidList.Add(guid);
    onEnterBattleCharacter(GetCharacter(guid));
}

// Gives each class a band of 50 orders and moves one place on at each call, so asking twice gives
// two answers. Class type 2 has 150 to 199: place 49 gives 199, and the next call wraps to 150.
int UnitManager::GetCharacterSortOrder(std::string_view guid) {
    const UnitCharacter* hero = GetCharacter(guid);
    if (!hero || !hero->TableUnitData) return 0;
    const int classType = hero->TableUnitData->classType;
    int& place = SortOrderDict[classType];
    place = (place + 1) % kOrdersPerClass;
    return (classType + 1) * kOrdersPerClass + place;
}

void UnitManager::SetPvPCharacter(PVP_TEAM team, UnitCharacter* unit) {
    PvPCharacterDict[team] = unit;
}

UnitCharacter* UnitManager::GetPvPCharacter(PVP_TEAM team) const {
    const auto found = PvPCharacterDict.find(team);
    return found == PvPCharacterDict.end() ? nullptr : found->second.Get();
}

void UnitManager::AddMonster(BaseUnit* unit) {
    if (unit) MonsterDict.Add(unit->Guid(), unit);
}

void UnitManager::RemoveMonster(BaseUnit* unit) {
    MonsterDict.Remove(unit->Guid());
}

BaseUnit* UnitManager::GetMonster() const {
    return MonsterDict.empty() ? nullptr : MonsterDict.begin()->second.Get();
}

// Without a UnitMonster it falls back to the battlefield's centre, or to the origin when there is
// no battlefield, raised by the default head offset.
Vec2 UnitManager::MonsterHeadPosition() const {
    if (const auto* monster = dynamic_cast<UnitMonster*>(GetMonster())) return monster->HeadPosition();
    const BaseStageBattle* battle = CurrentBattlefield();
    return (battle ? battle->OffsetCenter->Position() : Vec2{}) + UnitMonster::kDefaultHeadOffset;
}

void UnitManager::OnDeadMonster(BaseUnit* monster) {
    if (!monster) return;
    // Removed before the event, so that listeners asking for the current monster do not get the
    // dead one.
    RemoveMonster(monster);
    EventManager::Instance()->OnEventBattle(EventMessage::Create(eMessage::OnDeadMonster).SetData(monster));
}

void UnitManager::DestroyAllUnit() {
    DestroyAllCharacter();
    DestroyAllMonster();
}

void UnitManager::DestroyAllCharacter() {
    for (UnitCharacter* hero : DictionayExtensions::ToList(CharacterDict)) {
        if (!hero) continue;
        // Each hero leaves and gives up its record before the pool takes them all back at once
        // below.
        hero->OnLeave();
        DataManager::GameData().RemoveCharacterData(*hero->CharacterData);
    }
    SpawnManager::UnitPool()->DespawnAll();
    CharacterDict.Clear();
    CharacterBattleGuidList.clear();
    CharacterFactoryGuidList.clear();
}

void UnitManager::DestroyAllMonster() {
    SpawnManager::MonsterPool()->DespawnAll();
    MonsterDict.Clear();
}
