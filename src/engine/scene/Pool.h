// A named store of reusable nodes, each built from the template that bears its item name.
#pragma once

#include <deque>

#include "engine/base/StringMap.h"
#include "engine/scene/Node.h"

class Pool final : public Component {
public:
    explicit Pool(std::string_view name) : name(name) {}

    // Makes the pool, on a new child of `parent`, unless one of that name exists.
    static Pool* Create(std::string_view name, Node* parent);
    static Pool* Find(std::string_view name);

    // An active node, the last child of `parent` (null: of the pool's node), at its template's position and
    // rotation. A reused one keeps everything else from its last life. An unknown item gives null.
    Node* Spawn(std::string_view item, Node* parent = nullptr);
    // As Spawn, but at this world position before any OnEnable runs.
    Node* SpawnAt(std::string_view item, Vec2 position, Node* parent = nullptr);

    template <class T>
    T* Spawn(std::string_view item, Node* parent = nullptr) {
        Node* spawned = Spawn(item, parent);
        return spawned ? spawned->GetComponent<T>() : nullptr;
    }

    template <class T>
    T* SpawnAt(std::string_view item, Vec2 position, Node* parent = nullptr) {
        Node* spawned = SpawnAt(item, position, parent);
        return spawned ? spawned->GetComponent<T>() : nullptr;
    }

    // Only deactivates: the node stays where it is and may still be read. Harmless for one that is not spawned.
    void Despawn(Node* spawned);
    // An earlier despawn cancels this one.
    void Despawn(Node* spawned, float seconds);
    void DespawnAll();

    bool IsSpawned(const Node* candidate) const;
    int SpawnedCount() const { return static_cast<int>(live.size()); }

private:
    struct Item {
        std::deque<Ref<Node>> idle;
        Vec2 position{};
        float rotation = 0;
    };

    struct Life {
        Ref<Node> node;
        // Compared first, so that a search reads the lifeline of the one node it finds and not of every node alive.
        const Node* address = nullptr;
        Item* item = nullptr;
        RoutineHandle delayedDespawn;
    };

    Node* SpawnPlaced(std::string_view itemName, Node* parent, std::optional<Vec2> position);
    Node* TakeOrBuild(std::string_view itemName, Item& item, Node* parent);
    std::vector<Life>::iterator FindLife(const Node* spawned);
    Routine DespawnLater(Ref<Node> spawned, float seconds);

    std::string name;
    StringMap<Item> items;
    std::vector<Life> live;
};
