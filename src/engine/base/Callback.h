// Callbacks that can be compared, and signals that call a list of them.
#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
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

// Listeners run in the order they were added; one that changes the list affects only later calls.
template <class... Args>
class Signal final {
public:
    void Add(Callback<Args...> listener) {
        if (listener) listeners.push_back(std::move(listener));
    }
    // Takes out one copy; an absent listener is ignored.
    void Remove(const Callback<Args...>& listener) {
        if (auto found = std::ranges::find(listeners, listener); found != listeners.end()) listeners.erase(found);
    }
    bool Contains(const Callback<Args...>& listener) const {
        return std::ranges::find(listeners, listener) != listeners.end();
    }
    void Clear() { listeners.clear(); }
    bool IsEmpty() const { return listeners.empty(); }

    void operator()(Args... args) const {
        for (const auto& listener : std::vector(listeners)) listener(args...);
    }

private:
    std::vector<Callback<Args...>> listeners;
};
