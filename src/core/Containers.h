// Small containers that forgive a missing index or key.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/OrderedMap.h"

/// An array in which an index out of range reads as the default value and is not written.
template <class T>
struct Arrangement {
    std::vector<T> elements;

    int Length() const { return static_cast<int>(elements.size()); }
    T operator[](int index) const { return Holds(index) ? elements[index] : T{}; }
    void Set(int index, T value) {
        if (Holds(index)) elements[index] = std::move(value);
    }

private:
    bool Holds(int index) const { return index >= 0 && index < Length(); }
};

/// A map of maps. Indexing with a new first key adds an empty inner map.
template <class Key1, class Key2, class Value>
class MultiKeyDictionary final {
public:
    using Inner = OrderedMap<Key2, Value>;
    using Outer = OrderedMap<Key1, Inner>;

    Inner& operator[](typename Outer::KeyView key1) { return maps[key1]; }
    bool ContainsKey(typename Outer::KeyView key1, typename Inner::KeyView key2) const {
        const Inner* inner = maps.Find(key1);
        return inner && inner->Contains(key2);
    }

private:
    Outer maps;
};

/// A view of a map through which nothing can be changed.
template <class Key, class Value>
using ReadOnlyDictionary = const OrderedMap<Key, Value>&;
