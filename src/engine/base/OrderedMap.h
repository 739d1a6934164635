// A hash map that is walked in the order of insertion. Values keep their addresses and iterators stay valid until
// their own entry is removed. String keys are looked up by string_view.
#pragma once

#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>

template <class Key, class Value>
class OrderedMap final {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> initial) {
        for (const auto& [key, value] : initial) Add(key, value);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    /// Null when the key is absent.
    Value* Find(KeyView key) {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }
    const Value* Find(KeyView key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    /// A copy of the value, or `fallback`: for maps of pointers and numbers.
    Value Get(KeyView key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }
    bool Contains(KeyView key) const { return index.contains(key); }

    /// Appends a default value when the key is absent.
    Value& operator[](KeyView key) {
        Value* value = Find(key);
        return value ? *value : Append(key);
    }
    /// Answers false, and keeps the first value, when the key is already there.
    bool Add(KeyView key, Value value) {
        if (Contains(key)) return false;
        Append(key, std::move(value));
        return true;
    }
    bool Remove(KeyView key) {
        const auto found = index.find(key);
        if (found == index.end()) return false;
        const iterator entry = found->second;
        index.erase(found);
        entries.erase(entry);
        return true;
    }
    void Clear() {
        index.clear();
        entries.clear();
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    template <class... Arguments>
    Value& Append(KeyView key, Arguments&&... arguments) {
        const iterator entry = entries.emplace(entries.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                               std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        index.emplace(entry->first, entry);
        return entry->second;
    }

    std::list<value_type> entries;
    std::unordered_map<KeyView, iterator> index;  // string keys are views of those in `entries`
};
