// Bases of the managers that are scene components. The first to wake, or to be found, is the one served; duplicates
// are tolerated. A manager that overrides Awake or OnDestroy calls its base's first.
#pragma once

#include <typeinfo>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

enum class WhenAbsent { StayAbsent, Create };
enum class OnSceneLoad { Vanish, Survive };

/// A new top-level node called "Singleton of " and the type's name.
Node* AddSingletonNode(const std::type_info& type);

template <class T, WhenAbsent kWhenAbsent, OnSceneLoad kOnSceneLoad>
class MonoSingletonBase : public Component {
public:
    /// Searches the scene only while nothing is registered.
    static T* Instance() {
        if (T* registered = Registered()) return registered;
        return Find();
    }

    /// Never creates, and for the creating kinds never searches either.
    static bool IsValid() { return (kWhenAbsent == WhenAbsent::Create ? Registered().Get() : Instance()) != nullptr; }

protected:
    void Awake() override {
        if (!Registered()) Registered() = static_cast<T*>(this);
        if (kOnSceneLoad == OnSceneLoad::Survive) Registered()->GetNode()->KeepAcrossScenes();
    }
    void OnDestroy() override { Registered() = nullptr; }
    void OnApplicationQuit() override {
        if (kOnSceneLoad == OnSceneLoad::Survive) Registered() = nullptr;
    }

private:
    struct Slot {
        Ref<T> registered;
    };
    // Out of line, so that the managers asked for many times a frame are reached without a call.
    [[gnu::noinline]] static T* Find() {
        T* found = Scene::Current().FindActive<T>();
        if constexpr (kWhenAbsent == WhenAbsent::Create) {
            if (!found) found = AddSingletonNode(typeid(T))->AddComponent<T>();
        }
        return Registered() = found;
    }
    static Ref<T>& Registered() { return Engine::Current().Service<Slot>().registered; }
};

template <class T>
class MonoSingleton : public MonoSingletonBase<T, WhenAbsent::StayAbsent, OnSceneLoad::Vanish> {};

/// Survives scene loads, provided that its node is a top-level one.
template <class T>
class MonoSingletonDontDestory : public MonoSingletonBase<T, WhenAbsent::StayAbsent, OnSceneLoad::Survive> {};

template <class T>
class MonoSingletonWithCreate : public MonoSingletonBase<T, WhenAbsent::Create, OnSceneLoad::Vanish> {};

template <class T>
class MonoSingletonWithCreateDontDestory : public MonoSingletonBase<T, WhenAbsent::Create, OnSceneLoad::Survive> {};
