/*
 * Helpers over the engine's node tree that keep no state of their own: they place and make nodes,
 * walk subtrees, ask what is under the pointer and shape colliders. Clone places its copy through
 * Identity, and the collider helper gets its points from GetMeshOutline. The placing and
 * child-walking calls use their node unchecked, while Clone and FindActiveDownward accept null.
 */
#include "core/scene/UtilScene.h"

#include "core/Collections.h"
#include "core/scene/MeshOutline.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Templates.h"

void TransformExtensions::Identity(Node* node, Node* parent, Vec2 position, float degrees, Vec2 scale) {
    // The parent goes first, so that the scale, position and rotation set next apply under it and
    // are not disturbed by the move.
    node->SetParent(parent);
    node->SetLocalScale(scale);
    node->SetPosition(position);
    node->SetRotation(degrees);
}

void TransformExtensions::IdentityLocal(Node* node, Node* parent, Vec2 position, float degrees, Vec2 scale) {
    node->SetParent(parent);
    node->SetLocalScale(scale);
    node->SetLocalPosition(position);
    node->SetLocalRotation(degrees);
}

Node* Util::LoadInstantiate(std::string_view fullName) {
    if (fullName.empty()) return nullptr;
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so a bare name is taken whole:
    // "UI/Popup" and "Popup" both give "Popup".
    return Templates::Current().Instantiate(fullName.substr(fullName.rfind('/') + 1));
}

Node* Util::Clone(const Node* original, Vec2 position, float degrees) {
    Node* copy = original ? original->Clone(nullptr) : nullptr;
    // The copy's own scale is passed back in, since Identity would otherwise reset it to 1.
    if (copy) TransformExtensions::Identity(copy, nullptr, position, degrees, copy->LocalScale());
    return copy;
}

void Util::SetLayerChildAll(Node* node, std::string_view layer) {
    node->SetLayer(layer);
    for (int i = 0; i < node->ChildCount(); ++i) SetLayerChildAll(node->Child(i), layer);
}

void Util::DestroyChildAll(Node* parent) {
    // Runs from the last child down, so the indexes still to come hold even if Destroy takes the
    // child out of the list at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) parent->Child(i)->Destroy();
}

Node* Util::FindActiveDownward(Node* target, std::string_view name) {
    // An inactive node ends the search of its whole subtree. The ancestors of the first `target`
    // are not looked at.
    if (!target || !target->ActiveSelf()) return nullptr;
    if (target->Name() == name) return target;
    for (int i = 0; i < target->ChildCount(); ++i) {
        if (Node* found = FindActiveDownward(target->Child(i), name)) return found;
    }
    return nullptr;
}

Node* Util::GetPointerOverUIObject() {
    return ListExtensions::GetFirst(Input::HitTest(Input::PointerWorld()));
}

void Util::MakeMeshToPolygonCollider(std::span<const Vec2> vertices, std::span<const int> triangles,
                                     Collider& collider) {
    std::vector<Vec2> outline;
    for (const auto& path : GetMeshOutline(vertices, triangles))
        outline.insert(outline.end(), path.begin(), path.end());
    collider.SetPolygon(outline);
}
