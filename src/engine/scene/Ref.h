// The base of nodes and components, and the weak handle through which everyone but the owner holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

// Shared by an object and its handles; says whether the object still exists. Main thread only, so no atomics.
class Lifeline final {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : state(other.state) {
        if (state) ++state->holders;
    }
    Lifeline(Lifeline&& other) noexcept : state(std::exchange(other.state, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(state, other.state);
        return *this;
    }
    ~Lifeline() {
        if (state) Release();
    }

    static Lifeline Create();
    bool IsAlive() const { return state && state->alive; }
    // Starts fetching what IsAlive reads, for a walk over many.
    void Prefetch() const { __builtin_prefetch(state); }
    void Cut() { state->alive = false; }

private:
    struct State {
        int holders = 1;
        bool alive = true;
    };

    void Release();

    State* state = nullptr;
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Never reused.
    std::uint64_t InstanceId() const { return instanceId; }
    const Lifeline& GetLifeline() const { return lifeline; }

private:
    std::uint64_t instanceId;
    Lifeline lifeline;
};

// Behaves as a T* that turns null once the object is destroyed. T may be incomplete where a Ref is only declared.
template <class T>
class Ref final {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object(object), lifeline(object ? object->GetLifeline() : Lifeline()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : Ref(other.Get()) {}

    T* Get() const { return lifeline.IsAlive() ? object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* object = nullptr;
    Lifeline lifeline;
};
