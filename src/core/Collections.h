// Picks, shuffles and searches on lists and maps. Where there is nothing to answer, the result is the element type's
// default value: null for pointers, 0 for numbers.
#pragma once

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/base/Random.h"

namespace ListExtensions {

template <class List>
using Element = std::remove_cvref_t<decltype(*std::begin(std::declval<const List&>()))>;

template <class List>
Element<List> GetFirst(const List& list) {
    return std::empty(list) ? Element<List>{} : *std::begin(list);
}

template <class List>
Element<List> GetLast(const List& list) {
    return std::empty(list) ? Element<List>{} : *std::prev(std::end(list));
}

template <class List>
Element<List> Random(const List& list) {
    if (std::empty(list)) return {};
    return *std::next(std::begin(list), ::Random::Range(0, static_cast<int>(std::size(list))));
}

template <class List, class Predicate>
Element<List> Random(const List& list, Predicate match) {
    std::vector<Element<List>> matching;
    std::copy_if(std::begin(list), std::end(list), std::back_inserter(matching), match);
    return Random(matching);
}

/// Written out, since std::shuffle differs between libraries and the same seed must give the same game.
template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(std::size(list)); count > 1; --count) {
        std::iter_swap(std::begin(list) + count - 1, std::begin(list) + ::Random::Range(0, count));
    }
}

/// Shuffles the list and keeps at most `max` elements of it. With `isCopy` the caller's list is left alone.
template <class T>
std::vector<T> RandomRange(std::vector<T>& list, int max, bool isCopy = false) {
    std::vector<T> picked = list;
    Shuffle(picked);
    picked.erase(picked.begin(), picked.end() - std::clamp(max, 0, static_cast<int>(picked.size())));
    if (!isCopy) list = picked;
    return picked;
}

}  // namespace ListExtensions

namespace ArrayExtensions {

using ListExtensions::Random;
using ListExtensions::Shuffle;

}  // namespace ArrayExtensions

/// Over a map's values, in the order in which the map is walked.
namespace DictionayExtensions {

template <class Map, class Predicate>
std::vector<typename Map::mapped_type> FindAll(const Map& map, Predicate match) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& [key, value] : map) {
        if (match(value)) values.push_back(value);
    }
    return values;
}

template <class Map, class Predicate>
typename Map::mapped_type Find(const Map& map, Predicate match) {
    for (const auto& [key, value] : map) {
        if (match(value)) return value;
    }
    return {};
}

template <class Map>
std::vector<typename Map::mapped_type> ToList(const Map& map) {
    return FindAll(map, [](const auto&) { return true; });
}

template <class Map>
typename Map::mapped_type GetLast(const Map& map) {
    return ListExtensions::GetLast(map).second;
}

template <class Map>
typename Map::mapped_type Random(const Map& map) {
    return ListExtensions::Random(map).second;
}

template <class Map, class Predicate>
typename Map::mapped_type Random(const Map& map, Predicate match) {
    return ListExtensions::Random(FindAll(map, match));
}

}  // namespace DictionayExtensions
