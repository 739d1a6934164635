// Finds a table's row by its key. The battle, the lines and the shop look rows up by key many times a frame, so the
// index is one flat array: a lookup reads one slot (the key's hash and its row side by side) and then the row itself,
// which the caller reads next anyway, where a node-based map read a bucket, a node and the row.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

template <class Row>
class KeyIndex final {
public:
    /// The first row of each key is the one found, as the rows stand in their files.
    void Assign(const std::vector<Row>& rows) {
        slots.assign(std::bit_ceil(rows.size() * kSlotsPerRow + 1), Slot{});
        for (const Row& row : rows) {
            const std::uint64_t hash = Hash(row.Key);
            std::size_t place = hash & Mask();
            while (slots[place].row && !(slots[place].hash == hash && slots[place].row->Key == row.Key)) {
                place = (place + 1) & Mask();
            }
            if (!slots[place].row) slots[place] = {hash, &row};
        }
    }

    const Row* Find(std::string_view key) const {
        if (slots.empty()) return nullptr;
        const std::uint64_t hash = Hash(key);
        for (std::size_t place = hash & Mask();; place = (place + 1) & Mask()) {
            const Slot& slot = slots[place];
            if (!slot.row) return nullptr;
            if (slot.hash == hash && slot.row->Key == key) return slot.row;
        }
    }

private:
    struct Slot {
        std::uint64_t hash = 0;
        const Row* row = nullptr;
    };
    // At most half the slots are taken, so a probe seldom passes more than one other key.
    static constexpr std::size_t kSlotsPerRow = 2;

    std::size_t Mask() const { return slots.size() - 1; }

    // Keys are short names and numbers: eight bytes at a time, each mixed by a multiplication.
    static std::uint64_t Hash(std::string_view key) {
        constexpr std::uint64_t kMix = 0x9e3779b97f4a7c15;
        std::uint64_t hash = key.size() * kMix;
        const char* bytes = key.data();
        std::size_t left = key.size();
        for (; left >= sizeof(std::uint64_t); left -= sizeof(std::uint64_t), bytes += sizeof(std::uint64_t)) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, sizeof word);
            hash = std::rotl((hash ^ word) * kMix, kRotation);
        }
        if (left > 0) {
            std::uint64_t word = 0;
            std::memcpy(&word, bytes, left);
            hash = std::rotl((hash ^ word) * kMix, kRotation);
        }
        return hash ^ (hash >> kRotation);
    }
    static constexpr int kRotation = 29;

    std::vector<Slot> slots;
};
