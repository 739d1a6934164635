// Searches and picks over lists of records. One that finds nothing gives null or an empty list.
#pragma once

#include <algorithm>
#include <iterator>

#include "data/state/IGameData.h"

template <class Record, class Predicate>
std::shared_ptr<Record> FindFirst(const RecordList<Record>& records, Predicate matches) {
    for (const auto& record : records) {
        if (matches(*record)) return record;
    }
    return nullptr;
}

template <class Record, class Predicate>
RecordList<Record> FindAll(const RecordList<Record>& records, Predicate matches) {
    RecordList<Record> found;
    for (const auto& record : records) {
        if (matches(*record)) found.push_back(record);
    }
    return found;
}

// The record of that key, which is appended first when the list lacks it.
template <class Record>
std::shared_ptr<Record> FindOrAdd(RecordList<Record>& records, std::string_view key) {
    if (auto found = FindByKey(records, key)) return found;
    return records.emplace_back(std::make_shared<Record>(key));
}

enum class eWalk { Forward = 1, Back = -1 };

// Walks round the list from the record of that key to the first one that is accepted, or else back to itself.
template <class Record, class Predicate>
std::shared_ptr<Record> FindNeighbour(const RecordList<Record>& records, std::string_view key, eWalk direction,
                                      Predicate accepts) {
    const auto start = std::ranges::find_if(records, [key](const auto& record) { return record->Key == key; });
    if (start == records.end()) return nullptr;
    const auto count = std::ssize(records);
    for (std::ptrdiff_t steps = 1; steps < count; ++steps) {
        const auto& record = records[(start - records.begin() + count + steps * static_cast<int>(direction)) % count];
        if (accepts(*record)) return record;
    }
    return *start;
}
