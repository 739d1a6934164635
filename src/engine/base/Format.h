// Composite formats, as the text tables use them: Format("{0:0.#}% for {1:00}s", rate, seconds).
//
// A number format is a pattern ("0", "00", "#", "0.0", "0.##", "#,##0") or a letter with a count: "D3" pads, "F1" fixes
// the decimals, "N0" also groups thousands. Halves round away from zero. The point is "." and the separator ","
// whatever the locale. Without a format a float shows at most seven digits, and a double as many as read back equal.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

/// One value of a format: a number, an enumerator (as its number), a text or anything with ToString().
/// It only refers to texts and objects, so it must not outlive the call.
class FormatArgument final {
public:
    template <std::signed_integral T>
    FormatArgument(T value) : kind(Kind::Signed), whole(value) {}
    template <std::unsigned_integral T>
    FormatArgument(T value) : kind(Kind::Unsigned), natural(value) {}
    template <class T>
    requires std::is_enum_v<T> FormatArgument(T value) : FormatArgument(static_cast<std::int64_t>(value)) {}
    FormatArgument(float value) : kind(Kind::Float), real(value) {}
    FormatArgument(double value) : kind(Kind::Double), real(value) {}
    FormatArgument(bool value) : FormatArgument(value ? "True" : "False") {}
    FormatArgument(std::string_view value) : kind(Kind::Text), text(value) {}
    FormatArgument(const char* value) : FormatArgument(std::string_view(value)) {}
    FormatArgument(const std::string& value) : FormatArgument(std::string_view(value)) {}
    template <class T>
    requires requires(const T& value) { std::string(value.ToString()); }
    FormatArgument(const T& value)
        : kind(Kind::Object), object{&value, [](const void* self) {
                                         return std::string(static_cast<const T*>(self)->ToString());
                                     }} {}

    void AppendTo(std::string& out, std::string_view numberFormat) const;

private:
    enum class Kind { Signed, Unsigned, Float, Double, Text, Object };
    struct Printable {
        const void* self;
        std::string (*toString)(const void*);
    };

    Kind kind;
    union {
        std::int64_t whole;
        std::uint64_t natural;
        double real;
        std::string_view text;
        Printable object;
    };
};

/// "{{" and "}}" are braces. A placeholder that is malformed or has no value stays in the text as written.
std::string FormatList(std::string_view format, std::initializer_list<FormatArgument> values);

template <class... Values>
std::string Format(std::string_view format, const Values&... values) {
    return FormatList(format, {FormatArgument(values)...});
}

/// A single value: ToText(1234567, "N0") is "1,234,567".
std::string ToText(const FormatArgument& value, std::string_view numberFormat = {});
