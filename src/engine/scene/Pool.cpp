/*
 * Lends out nodes and takes them back deactivated, so that they are reused instead of built again.
 * A spawn takes the node that has been idle longest, or has Templates build an inactive one, then
 * sets its place, lists it as live and activates it last. A despawn undoes this and puts the node
 * at the back of its item's queue. Pools are found by name through a registry that the engine
 * holds as a service.
 */
#include "engine/scene/Pool.h"

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Templates.h"

namespace {
struct PoolRegistry {
    StringMap<Ref<Pool>> pools;
};
}  // namespace

Pool* Pool::Create(std::string_view name, Node* parent) {
    if (Pool* existing = Find(name)) return existing;
    Pool* pool = (parent ? parent : Scene::Current().Root())->AddChild(std::string(name))->AddComponent<Pool>(name);
    // The registry holds a weak handle: once a pool is destroyed, Find gives null for its name,
    // and the next Create puts a new pool in the old entry.
    return Engine::Current().Service<PoolRegistry>().pools[pool->name] = pool;
}

Pool* Pool::Find(std::string_view name) {
    const auto& pools = Engine::Current().Service<PoolRegistry>().pools;
    const auto found = pools.find(name);
    return found == pools.end() ? nullptr : found->second.Get();
}

Node* Pool::Spawn(std::string_view item, Node* parent) {
    return SpawnPlaced(item, parent, std::nullopt);
}

Node* Pool::SpawnAt(std::string_view item, Vec2 position, Node* parent) {
    return SpawnPlaced(item, parent, position);
}

void Pool::Despawn(Node* spawned) {
    const auto life = FindLife(spawned);
    if (life == live.end()) return;
    Item* item = life->item;
    life->delayedDespawn.Kill();
    // Off the list before the node is disabled, so a disable hook that despawns it again finds no
    // life and cannot queue it twice.
    live.erase(life);
    spawned->SetActive(false);
    // Only now, or a disable hook that spawns the same item would be handed the node that is still leaving.
    item->idle.emplace_back(spawned);
}

void Pool::Despawn(Node* spawned, float seconds) {
    const auto life = FindLife(spawned);
    if (life == live.end()) return;
    life->delayedDespawn.Kill();
    life->delayedDespawn = Run(DespawnLater(spawned, seconds));
}

void Pool::DespawnAll() {
    std::erase_if(live, [](const Life& life) { return !life.node; });
    // Walks a copy, since each Despawn erases from the list. What a disable hook spawns meanwhile
    // is not in the copy and stays live.
    for (const Life& life : std::vector(live)) Despawn(life.node);
}

bool Pool::IsSpawned(const Node* candidate) const {
    return candidate && std::ranges::any_of(live, [candidate](const Life& life) {
               return life.address == candidate && life.node == candidate;
           });
}

Node* Pool::SpawnPlaced(std::string_view itemName, Node* parent, std::optional<Vec2> position) {
    auto known = items.find(itemName);
    if (known == items.end()) known = items.emplace(itemName, Item{}).first;
    Item& item = known->second;

    Node* spawned = TakeOrBuild(itemName, item, parent ? parent : GetNode());
    if (!spawned) return nullptr;
    spawned->SetAnchoredPosition(item.position);
    spawned->SetLocalRotation(item.rotation);
    if (position) spawned->SetPosition(*position);
    // Listed before it is activated, so that an enable hook can already despawn it.
    live.push_back({spawned, spawned, &item});
    spawned->SetActive(true);
    return spawned;
}

Node* Pool::TakeOrBuild(std::string_view itemName, Item& item, Node* parent) {
    while (!item.idle.empty()) {
        Node* idle = item.idle.front();
        item.idle.pop_front();
        if (!idle) continue;  // It was destroyed with the parent of its last life.
        idle->SetParent(parent);
        return idle;
    }
    Node* built = Templates::Current().InstantiateInactive(itemName, parent);
    if (built) {
        item.position = built->AnchoredPosition();
        item.rotation = built->LocalRotation();
    }
    return built;
}

std::vector<Pool::Life>::iterator Pool::FindLife(const Node* spawned) {
    if (!spawned) return live.end();
    // A new node may get the address of a destroyed one; the old entry's handle then reads as null
    // and does not match.
    return std::ranges::find_if(
        live, [spawned](const Life& life) { return life.address == spawned && life.node == spawned; });
}

// The handle turns null if the node is destroyed during the wait, and Despawn then does nothing.
Routine Pool::DespawnLater(Ref<Node> spawned, float seconds) {
    co_await Seconds(seconds);
    Despawn(spawned);
}
