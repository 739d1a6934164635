// Shared by the big-number tests: literals, readable failures, and an archive that needs no engine.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "bignum/Infinite.h"

inline Infinite operator""_big(const char* digits, std::size_t length) {
    return Infinite::ToInfinite({digits, length}).value();
}

inline std::string Exact(const Infinite& value) {
    return value.ToStringFull(3, true);
}

inline void PrintTo(const Infinite& value, std::ostream* out) {
    *out << Exact(value);
}

/// Reads a record from a flat list of numbers, in the order in which the record names its fields.
struct ListReader {
    std::vector<int> numbers;
    std::size_t next = 0;
    bool isRefused = false;

    bool IsReading() const { return true; }
    void Refuse(std::string_view) { isRefused = true; }
    void Field(std::string_view, int& value) { value = numbers.at(next++); }
    void Field(std::string_view, std::vector<int>& values) { values = numbers; }
    void Field(std::string_view, Infinite::IntArrangement& groups) { groups.Serialize(*this); }
};
