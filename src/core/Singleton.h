// Bases of the managers that are plain objects. Each lives in the current Engine and dies with it.
// Managers that are scene components derive from those in MonoSingleton.h.
#pragma once

#include <memory>
#include <vector>

#include "engine/Engine.h"

/// Made on the first call of Instance.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    static T* Instance() {
        Slot& slot = CurrentSlot();
        return slot.registered ? slot.registered : Make(slot);
    }
    /// Never creates.
    static bool IsValid() { return CurrentSlot().registered != nullptr; }
    /// Forgets the registered object, so that the next Instance makes a new one.
    virtual void Clear() { CurrentSlot().registered = nullptr; }

protected:
    Singleton() = default;

private:
    struct Slot {
        T* registered = nullptr;
        // A forgotten object stays alive: it is usually still running its own Clear.
        std::vector<std::unique_ptr<Singleton>> owned;
    };
    static Slot& CurrentSlot() { return Engine::Current().Service<Slot>(); }

    // Out of line, so that the managers asked for many times a frame are reached without a call.
    [[gnu::noinline]] static T* Make(Slot& slot) {
        auto made = std::make_unique<T>();
        slot.registered = made.get();
        slot.owned.push_back(std::move(made));
        return slot.registered;
    }
};

/// Made and owned by someone else; the first one constructed is the one served.
template <class T>
class SingletonDontCreate {
public:
    SingletonDontCreate(const SingletonDontCreate&) = delete;
    SingletonDontCreate& operator=(const SingletonDontCreate&) = delete;
    virtual ~SingletonDontCreate() = default;

    static T* Instance() {
        const auto registered = CurrentSlot().registered.lock();
        return registered ? static_cast<T*>(*registered) : nullptr;
    }
    static bool IsValid() { return Instance() != nullptr; }
    virtual void Clear() { CurrentSlot().registered.reset(); }

protected:
    SingletonDontCreate() {
        if (CurrentSlot().registered.expired()) CurrentSlot().registered = self;
    }

private:
    struct Slot {
        std::weak_ptr<SingletonDontCreate*> registered;
    };
    static Slot& CurrentSlot() { return Engine::Current().Service<Slot>(); }

    std::shared_ptr<SingletonDontCreate*> self = std::make_shared<SingletonDontCreate*>(this);
};
