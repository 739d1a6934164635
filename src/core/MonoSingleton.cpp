/*
 * Puts the node directly under the current scene's root, ready for MonoSingletonBase::Find to add
 * the component.
 */
#include "core/MonoSingleton.h"

#include "engine/base/TypeName.h"

Node* AddSingletonNode(const std::type_info& type) {
    return Scene::Current().Root()->AddChild("Singleton of " + TypeName(type));
}
