// The rows of one table, in the order of its files and by key.
#pragma once

#include <string_view>
#include <vector>

#include "data/tables/KeyIndex.h"

// Owns a table's rows in file order and an index over them. Key lookups go through the index,
// predicate lookups scan from the front, and both hand out pointers into the row storage, which a
// later `Assign` invalidates.
template <class Row>
using RowList = std::vector<const Row*>;

template <class Row>
class Table final {
public:
    Table() = default;
    // A copied index would still point at the rows of the table it came from.
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    void Assign(std::vector<Row> newRows) {
        // The rows must reach their final place first, as the index stores their addresses.
        rows = std::move(newRows);
        byKey.Assign(rows);
    }

    const Row* Find(std::string_view key) const { return byKey.Find(key); }

    template <class Predicate>
    const Row* First(Predicate matches) const {
        for (const Row& row : rows) {
            if (matches(row)) return &row;
        }
        return nullptr;
    }

    template <class Predicate>
    RowList<Row> Where(Predicate matches) const {
        RowList<Row> found;
        for (const Row& row : rows) {
            if (matches(row)) found.push_back(&row);
        }
        return found;
    }

    auto begin() const { return rows.begin(); }
    auto end() const { return rows.end(); }
    size_t size() const { return rows.size(); }
    bool empty() const { return rows.empty(); }
    const Row& operator[](size_t position) const { return rows[position]; }
    const Row& back() const { return rows.back(); }

private:
    std::vector<Row> rows;
    KeyIndex<Row> byKey;
};
