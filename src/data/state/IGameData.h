// The base of every saved record that mirrors a table row, and the lists such records are kept in.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Archive;

struct IGameData {
    std::string Key;

    void Serialize(Archive& archive);
};

// Records are shared: lines, slots and screens keep hold of them while their lists grow.
template <class Record>
using RecordList = std::vector<std::shared_ptr<Record>>;

// The first record with that key, or none.
template <class Record>
std::shared_ptr<Record> FindByKey(const RecordList<Record>& records, std::string_view key) {
    for (const auto& record : records) {
        if (record->Key == key) return record;
    }
    return nullptr;
}

// Appends a default record with that key and gives it, for the caller to fill in; none when the key is there already.
template <class Record>
std::shared_ptr<Record> AddIfMissing(RecordList<Record>& records, std::string_view key) {
    if (FindByKey(records, key)) return nullptr;
    records.push_back(std::make_shared<Record>());
    records.back()->Key = key;
    return records.back();
}
