/*
 * Creates the named pools under the singleton's own node, and takes back what the battle ones have
 * handed out. DespawnBattlePool looks each pool up by name and passes over those it does not find.
 */
#include "core/pools/SpawnManager.h"

void SpawnManager::Initialize() {
    using namespace PoolName;
    for (const std::string_view name :
         {Unit, Monster, Affect, Effect, Bullet, Factory, Item, Merge, Skill, UI, UIEffect, UIPopup, UIPopover}) {
        CreatePool(name);
    }
}

void SpawnManager::CreatePool(std::string_view poolName) {
    Pool::Create(poolName, Instance()->GetNode());
}

void SpawnManager::DespawnBattlePool() {
    using namespace PoolName;
    for (const std::string_view name :
         {Affect, Unit, Monster, Effect, Bullet, Factory, Item, Skill, UIEffect, UIPopover}) {
        if (Pool* pool = Pool::Find(name)) pool->DespawnAll();
    }
}
