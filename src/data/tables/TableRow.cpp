/*
 * Walks a table's text line by line and turns cells into typed values, throwing a `TableError`
 * that names the place of the first flaw. The constructor takes the header, `Next` loads a row,
 * and `ColumnOf` then links each field asked for to a header column. Cells are views, so the text
 * must outlive the row.
 */
#include "data/tables/TableRow.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

#include "data/tables/TableDocument.h"

namespace {

// Gives one part more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty part.
void Split(std::string_view text, char separator, std::vector<std::string_view>& parts) {
    parts.clear();
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
}

template <class Number>
bool ParseWhole(std::string_view text, Number& value) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping early is a failure too, so "12x" is no number.
    return error == std::errc() && end == text.data() + text.size();
}

std::string Expected(std::string_view kind, std::string_view text) {
    return fmt::format("expected {}, found \"{}\"", kind, text);
}

}  // namespace

TableRow::TableRow(std::string_view fileName, std::string_view text) : fileName(fileName), unread(text) {
    if (!NextLine()) return;
    header = cells;
    headerLine = line;
    if (Key() != "Key") Fail(0, Expected("the column \"Key\"", Key()));
}

bool TableRow::NextLine() {
    while (!unread.empty()) {
        std::string_view text = unread.substr(0, unread.find('\n'));
        // The last line may lack a line break, so the extra 1 must not run past the end.
        unread.remove_prefix(std::min(text.size() + 1, unread.size()));
        ++line;
        if (text.ends_with('\r')) text.remove_suffix(1);
        if (text.starts_with('#') || text.find_first_not_of(" \t") == text.npos) continue;
        Split(text, '\t', cells);
        return true;
    }
    return false;
}

bool TableRow::Next() {
    if (!NextLine()) return false;
    if (Key().empty()) Fail(0, "the row has no key");
    if (cells.size() > header.size()) Fail(header.size(), "the row has more cells than the header");
    fieldsAsked = 0;
    return true;
}

size_t TableRow::ColumnOf(std::string_view name) {
    // The first row looks names up and remembers the columns by the order of asking; later rows
    // reuse them by position. So each row must ask for the same fields in the same order. A name
    // not in the header gives `header.size()`.
    if (fieldsAsked == fieldColumns.size()) fieldColumns.push_back(std::ranges::find(header, name) - header.begin());
    return fieldColumns[fieldsAsked++];
}

void TableRow::CheckEveryColumnIsKnown() {
    // The columns asked for are known only after a row has been read, and once per file is enough.
    if (std::exchange(isHeaderChecked, true)) return;
    for (size_t column = 0; column < header.size(); ++column) {
        // The search by name stops at the first of two equal columns, so the second is never asked
        // for and ends up here.
        if (std::ranges::count(fieldColumns, column) > 0) continue;
        line = headerLine;
        Fail(column, fmt::format("unknown or repeated column \"{}\"", header[column]));
    }
}

void TableRow::Fail(size_t column, std::string_view problem) const {
    throw TableError(fmt::format("{}:{}:{}: {}", fileName, line, column + 1, problem));
}

void TableRow::Parse(size_t column, std::string_view text, bool& value) const {
    if (text != "true" && text != "false") Fail(column, Expected("true or false", text));
    value = text == "true";
}

void TableRow::Parse(size_t column, std::string_view text, int& value) const {
    if (!ParseWhole(text, value)) Fail(column, Expected("a 32-bit integer", text));
}

void TableRow::Parse(size_t column, std::string_view text, int64_t& value) const {
    if (!ParseWhole(text, value)) Fail(column, Expected("a 64-bit integer", text));
}

void TableRow::Parse(size_t column, std::string_view text, float& value) const {
    // `from_chars` also accepts "inf" and "nan", which are refused here.
    if (!ParseWhole(text, value) || !std::isfinite(value)) Fail(column, Expected("a number", text));
}

void TableRow::Parse(size_t, std::string_view text, std::string& value) const {
    constexpr std::string_view kLineBreak = "\\n";
    value = text;
    for (size_t at = value.find(kLineBreak); at != value.npos; at = value.find(kLineBreak, at)) {
        value.replace(at, kLineBreak.size(), "\n");
    }
}

void TableRow::Parse(size_t column, std::string_view text, Color& value) const {
    const auto color = Color::Parse(text);
    if (!color) Fail(column, Expected("a colour", text));
    value = *color;
}

void TableRow::Parse(size_t column, std::string_view text, Infinite& value) const {
    const auto number = Infinite::ToInfinite(text);
    if (!number) Fail(column, Expected("a big number", text));
    value = *number;
}

std::vector<std::string_view> TableRow::SplitList(std::string_view text) {
    std::vector<std::string_view> items;
    Split(text, ',', items);
    // Only leading spaces go: "a, b" gives "a" and "b".
    for (std::string_view& item : items) {
        while (item.starts_with(' ')) item.remove_prefix(1);
    }
    return items;
}
