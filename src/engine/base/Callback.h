// Callbacks that can be compared, and signals that call a list of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

// Two callbacks are equal when both were made from the same object and method; a lambda equals nothing.
template <class... Args>
class Callback final {
public:
    Callback() = default;

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<Function&, Args...>) Callback(Function function)
        : function(std::move(function)) {}

    template <class Target, class Base>
    Callback(Target* target, void (Base::*method)(Args...))
        : function([target, method](Args... args) { (target->*method)(args...); }), target(target) {
        static_assert(sizeof method <= sizeof methodBytes);
        std::memcpy(methodBytes.data(), &method, sizeof method);
    }

    explicit operator bool() const { return static_cast<bool>(function); }
    void operator()(Args... args) const { function(args...); }
    bool operator==(const Callback& other) const {
        return target && target == other.target && methodBytes == other.methodBytes;
    }

private:
    std::function<void(Args...)> function;
    const void* target = nullptr;
    std::array<char, 2 * sizeof(void*)> methodBytes{};
};

// Listeners run in the order they were added; one that changes the list affects only later calls, and one that ends
// the signal's owner does not cut the call short. Signals fire every frame, so a call shares the list as it stands
// rather than copying it: the list is copied only when it changes while a call holds it.
template <class... Args>
class Signal final {
public:
    void Add(Callback<Args...> listener) {
        if (listener) Own().push_back(std::move(listener));
    }
    // Takes out one copy; an absent listener is ignored.
    void Remove(const Callback<Args...>& listener) {
        if (!Contains(listener)) return;
        List& own = Own();
        own.erase(std::ranges::find(own, listener));
    }
    bool Contains(const Callback<Args...>& listener) const {
        return listeners && std::ranges::find(*listeners, listener) != listeners->end();
    }
    void Clear() { listeners.reset(); }
    bool IsEmpty() const { return !listeners || listeners->empty(); }

    void operator()(Args... args) const {
        if (const std::shared_ptr<const List> called = listeners) {
            for (const auto& listener : *called) listener(args...);
        }
    }

private:
    using List = std::vector<Callback<Args...>>;

    // The list, made this signal's own: a call that holds it, or a copy of the signal, keeps the old one.
    List& Own() {
        if (!listeners) {
            listeners = std::make_shared<List>();
        } else if (listeners.use_count() > 1) {
            listeners = std::make_shared<List>(*listeners);
        }
        return *listeners;
    }

    std::shared_ptr<List> listeners;
};
