// The toolbox's scene half: placing, finding and making nodes, and what lies under the pointer.
#pragma once

#include <span>
#include <string_view>

#include "engine/scene/Node.h"

class Collider;

namespace TransformExtensions {

/// Puts `node` under `parent` at this world position and rotation, with this local scale.
void Identity(Node* node, Node* parent, Vec2 position = {}, float degrees = 0, Vec2 scale = Vec2(1));
/// The same with a local position and rotation.
void IdentityLocal(Node* node, Node* parent, Vec2 position = {}, float degrees = 0, Vec2 scale = Vec2(1));

}  // namespace TransformExtensions

namespace Util {

inline void TransformIdentity(Node* parent, Node* node, Vec2 position = {}, float degrees = 0, Vec2 scale = Vec2(1)) {
    TransformExtensions::Identity(node, parent, position, degrees, scale);
}
inline void TransformIdentityLocal(Node* parent, Node* node, Vec2 position = {}, float degrees = 0,
                                   Vec2 scale = Vec2(1)) {
    TransformExtensions::IdentityLocal(node, parent, position, degrees, scale);
}

/// Builds the template that the last piece of `fullName` names, at the top of the scene. Null when there is none.
Node* LoadInstantiate(std::string_view fullName);
template <class T>
T* LoadInstantiate(std::string_view fullName) {
    Node* node = LoadInstantiate(fullName);
    return node ? node->GetComponent<T>() : nullptr;
}
/// `existing`, or when that is null a new instance of the template.
template <class T>
T* CreateInstanceLoadPrefab(T* existing, std::string_view fullName) {
    return existing ? existing : LoadInstantiate<T>(fullName);
}
/// A copy at the top of the scene; null for null.
Node* Clone(const Node* original, Vec2 position = {}, float degrees = 0);

void SetLayerChildAll(Node* node, std::string_view layer);
void DestroyChildAll(Node* parent);
/// The first node of that name, depth first from `target` itself, passing over whatever is inactive.
Node* FindActiveDownward(Node* target, std::string_view name);

/// The shallowest node of that name below `parent`; null for an empty name.
inline Node* FindRecursive(const Node* parent, std::string_view name) {
    return parent && !name.empty() ? parent->Find(name) : nullptr;
}

template <class T>
T* FindComponentInChildren(const Node* node) {
    return node ? node->GetComponentInChildren<T>() : nullptr;
}

template <class T>
T* FindComponent(Node* node, bool add) {
    T* component = node->GetComponent<T>();
    return component || !add ? component : node->AddComponent<T>();
}

/// The topmost touch target under the pointer, or null.
Node* GetPointerOverUIObject();
inline bool IsPointerOverUIObject() {
    return GetPointerOverUIObject() != nullptr;
}

/// Shapes the collider around the outline of a mesh (see MeshOutline.h).
void MakeMeshToPolygonCollider(std::span<const Vec2> vertices, std::span<const int> triangles, Collider& collider);

}  // namespace Util
