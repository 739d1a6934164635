/*
 * Writing appends text straight to the output buffer, without building a JSON tree; reading parses
 * the whole text into a tree first and moves `node` to the value in turn. The Value overloads
 * serve both directions and tell them apart by whether `node` is set. A value of the wrong kind or
 * range ends reading through Refuse, whose exception FromJson turns into false and a reason.
 */
#include "engine/serial/Archive.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// The header knows nodes only as void; the cast holds because each such pointer is taken from a
// Json value here.
const Json& AsJson(const void* node) {
    return *static_cast<const Json*>(node);
}

// The longest text of a number: a double's shortest text takes 24 bytes.
constexpr size_t kMostNumberBytes = 32;

template <class Output, class Number>
void AppendNumber(Output& output, Number value) {
    // Room only makes space; the bytes count as written once Advance adds the length really used.
    char* room = output.Room(kMostNumberBytes);
    output.Advance(static_cast<size_t>(std::to_chars(room, room + kMostNumberBytes, value).ptr - room));
}

// JSON has no words for NaN and infinity, and one stray value must not make a whole document unreadable.
template <class Output, class Real>
void AppendReal(Output& output, Real value) {
    using Limits = std::numeric_limits<Real>;
    // Infinity becomes the largest finite value of its type, which the reading side accepts again.
    AppendNumber(output, std::isnan(value) ? Real{0} : std::clamp(value, Limits::lowest(), Limits::max()));
}

template <class Output>
void AppendString(Output& output, const std::string& text) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    // Plain ASCII needs no escapes and is copied as it is between quotes. Anything else takes the
    // library's slower way, which keeps valid UTF-8 and replaces broken bytes instead of throwing.
    if (std::ranges::all_of(text, isPlain)) {
        char* room = output.Room(text.size() + 2);
        room[0] = '"';
        std::memcpy(room + 1, text.data(), text.size());
        room[text.size() + 1] = '"';
        output.Advance(text.size() + 2);
    } else {
        output.Put(Json(text).dump(-1, ' ', false, Json::error_handler_t::replace));
    }
}

}  // namespace

void Archive::Output::Put(std::string_view piece) {
    std::memcpy(Room(piece.size()), piece.data(), piece.size());
    length += piece.size();
}

// Doubles, so that a document written without a good guess of its length is copied only a few times.
void Archive::Output::Grow(size_t count) {
    // With 256 bytes of room, 250 used and 20 wanted, doubling gives 512 but the sum gives 526, so
    // 526 is taken. The text may move, so a pointer from an earlier Room call is no longer good.
    text.resize(std::max(text.size() * 2, length + count + kLeastBytes));
}

Archive::Archive(std::string_view json) {
    // Parsing without exceptions marks broken text as discarded, so it can be refused like any
    // other bad value.
    auto parsed = std::make_shared<Json>(Json::parse(json, nullptr, false));
    if (parsed->is_discarded()) Refuse("not JSON");
    document = std::move(parsed);
    node = document.get();
}

std::optional<std::string> Archive::ValueAt(std::string_view json, std::string_view pointer) {
    using OrderedJson = nlohmann::ordered_json;
    try {
        // The ordered kind keeps the keys in the order of the text. Broken JSON, a malformed
        // pointer and a missing key all throw and so give nullopt.
        return OrderedJson::parse(json).at(OrderedJson::json_pointer(std::string(pointer))).dump();
    } catch (const OrderedJson::exception&) {
        return std::nullopt;
    }
}

// A text in the field "step" of an integer gives "step: not an integer"; before any field is found
// the reason stands alone.
void Archive::Refuse(std::string_view reason) const {
    throw Refusal(fieldName.empty() ? std::string(reason) : fmt::format("{}: {}", fieldName, reason));
}

void Archive::Value(bool& value) {
    if (!IsReading()) return output.Put(value ? "true" : "false");
    if (!AsJson(node).is_boolean()) Refuse("not a flag");
    value = AsJson(node).get<bool>();
}

void Archive::Value(float& value) {
    if (!IsReading()) return AppendReal(output, value);
    // The shortest text of the largest float lies a hair above it when read as a double.
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr double kMaxAsWritten = 3.4028235e38;
    // 3.4028235e38 passes the check and is clamped to the largest float, while 3.5e38 is refused.
    value = static_cast<float>(std::clamp(ReadReal(kMaxAsWritten), -kMax, kMax));
}

void Archive::Value(double& value) {
    if (!IsReading()) return AppendReal(output, value);
    value = ReadReal(std::numeric_limits<double>::max());
}

void Archive::Value(std::string& value) {
    if (!IsReading()) return AppendString(output, value);
    if (!AsJson(node).is_string()) Refuse("not a text");
    value = AsJson(node).get_ref<const std::string&>();
}

// A vector of bool hands out no bool references, so each flag goes through a local one.
void Archive::Value(std::vector<bool>& flags) {
    if (IsReading()) {
        flags.assign(ListSize(), false);
        for (size_t i = 0; i < flags.size(); ++i) {
            bool flag = false;
            ReadFrom(Element(i), flag);
            flags[i] = flag;
        }
        return;
    }
    output.Put('[');
    for (bool flag : flags) {
        Separate();
        Value(flag);
    }
    Close(']');
}

void Archive::BeginRecord() {
    if (!IsReading()) {
        output.Put('{');
    } else if (!AsJson(node).is_object()) {
        Refuse("not a record");
    }
}

// The last byte suffices to tell a first element: a finished value ends in a quote, digit, letter
// or closing bracket, even the text "[".
void Archive::Separate() {
    if (output.Last() != '{' && output.Last() != '[') output.Put(',');
}

// The separator, the quoted name and its colon, in one piece.
void Archive::WriteKey(std::string_view name) {
    const bool isFirst = output.Last() == '{' || output.Last() == '[';
    // Four more bytes: comma, two quotes and colon. The name is copied without escaping, so it
    // must hold no quote, backslash or control character.
    char* room = output.Room(name.size() + 4);
    char* at = room;
    if (!isFirst) *at++ = ',';
    *at++ = '"';
    std::memcpy(at, name.data(), name.size());
    at += name.size();
    *at++ = '"';
    *at++ = ':';
    output.Advance(static_cast<size_t>(at - room));
}

void Archive::WriteSigned(int64_t value) {
    AppendNumber(output, value);
}

void Archive::WriteUnsigned(uint64_t value) {
    AppendNumber(output, value);
}

// A key whose value is null is found, and then refused by the Value that reads it.
const Archive::Node* Archive::FindMember(std::string_view name) const {
    const auto member = AsJson(node).find(name);
    return member == AsJson(node).end() ? nullptr : &*member;
}

size_t Archive::ListSize() const {
    if (!AsJson(node).is_array()) Refuse("not a list");
    return AsJson(node).size();
}

// The index must be below ListSize, which has also made sure that this is a list; nothing is
// checked here.
const Archive::Node* Archive::Element(size_t index) const {
    return &AsJson(node)[index];
}

int64_t Archive::ReadSigned(int64_t min, int64_t max) const {
    // The parser holds every integer without a minus sign as unsigned.
    if (AsJson(node).is_number_unsigned()) return static_cast<int64_t>(ReadUnsigned(static_cast<uint64_t>(max)));
    if (!AsJson(node).is_number_integer()) Refuse("not an integer");
    const auto value = AsJson(node).get<int64_t>();
    if (value < min) Refuse("out of range");
    return value;
}

uint64_t Archive::ReadUnsigned(uint64_t max) const {
    // Refuses negative numbers and fractions alike, even 2.0, which the parser holds as a real.
    if (!AsJson(node).is_number_unsigned()) Refuse("not a count");
    const auto value = AsJson(node).get<uint64_t>();
    if (value > max) Refuse("out of range");
    return value;
}

double Archive::ReadReal(double max) const {
    // Integers pass too: 3 is read as 3.0.
    if (!AsJson(node).is_number()) Refuse("not a number");
    const auto value = AsJson(node).get<double>();
    if (std::abs(value) > max) Refuse("out of range");
    return value;
}
