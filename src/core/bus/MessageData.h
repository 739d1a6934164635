// One object in a message. Pointers and handles are only lent for the dispatch, a shared_ptr is shared, and any other
// value travels as a copy.
#pragma once

#include <memory>
#include <type_traits>
#include <typeinfo>

class Component;

class MessageData final {
public:
    MessageData() = default;

    template <class T>
    static MessageData Of(const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            return MessageData(value, nullptr);
        } else if constexpr (requires { value.use_count(); }) {
            return MessageData(value.get(), value);
        } else if constexpr (requires { *value.Get(); }) {
            return MessageData(value.Get(), nullptr);
        } else {
            return Of(std::make_shared<T>(value));
        }
    }

    /// Null unless the object is a T. A component also answers to its base and derived classes.
    template <class T>
    T* As() const {
        if constexpr (std::is_base_of_v<Component, T>) {
            return dynamic_cast<T*>(component);
        } else {
            return type && *type == typeid(T) ? static_cast<T*>(object) : nullptr;
        }
    }

    /// Also null for an object that was only lent.
    template <class T>
    std::shared_ptr<T> AsShared() const {
        T* typed = As<T>();
        return typed && owner ? std::shared_ptr<T>(owner, typed) : nullptr;
    }

private:
    template <class T>
    MessageData(const T* pointer, std::shared_ptr<const void> owner) : owner(std::move(owner)) {
        if constexpr (std::is_base_of_v<Component, T>) {
            component = const_cast<T*>(pointer);
        } else {
            object = const_cast<T*>(pointer);
            type = &typeid(T);
        }
    }

    std::shared_ptr<const void> owner;
    Component* component = nullptr;
    void* object = nullptr;
    const std::type_info* type = nullptr;
};
