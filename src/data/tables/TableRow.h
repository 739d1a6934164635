// Walks the rows of one tab-separated file and turns their cells into fields.
//
// Columns come in any order, and a left-out column or an empty cell leaves the field as it is. Lists are separated by
// commas, flags are true or false, colours #rrggbb or #rrggbbaa, and "\n" in a text is a line break.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "bignum/Infinite.h"
#include "engine/base/Color.h"

class TableRow final {
public:
    // Reads the header. Both texts must outlive the reader. Every operation throws TableError.
    TableRow(std::string_view fileName, std::string_view text);

    // Moves to the next row; false at the end of the file.
    bool Next();

    std::string_view Key() const { return cells.front(); }

    template <class T>
    void Field(std::string_view name, T& value) {
        const size_t column = ColumnOf(name);
        if (column < cells.size() && !cells[column].empty()) Parse(column, cells[column], value);
    }

    // A column that no field has asked for is a misspelt name.
    void CheckEveryColumnIsKnown();

    [[noreturn]] void Fail(size_t column, std::string_view problem) const;

private:
    bool NextLine();
    size_t ColumnOf(std::string_view name);

    void Parse(size_t column, std::string_view text, bool& value) const;
    void Parse(size_t column, std::string_view text, int& value) const;
    void Parse(size_t column, std::string_view text, int64_t& value) const;
    void Parse(size_t column, std::string_view text, float& value) const;
    void Parse(size_t column, std::string_view text, std::string& value) const;
    void Parse(size_t column, std::string_view text, Color& value) const;
    void Parse(size_t column, std::string_view text, Infinite& value) const;

    template <class T>
    void Parse(size_t column, std::string_view text, std::vector<T>& list) const {
        for (std::string_view item : SplitList(text)) Parse(column, item, list.emplace_back());
    }

    static std::vector<std::string_view> SplitList(std::string_view text);

    std::string_view fileName;
    std::string_view unread;
    int line = 0;
    int headerLine = 0;
    std::vector<std::string_view> header;
    std::vector<std::string_view> cells;

    // Every row asks for the same fields in the same order, so only the first has to search the header.
    std::vector<size_t> fieldColumns;
    size_t fieldsAsked = 0;
    bool isHeaderChecked = false;
};
