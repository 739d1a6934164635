#include "engine/serial/Archive.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

const Json& AsJson(const void* node) {
    return *static_cast<const Json*>(node);
}

template <class Number>
void AppendNumber(std::string& output, Number value) {
    std::array<char, 32> digits;
    output.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
}

// JSON has no words for NaN and infinity, and one stray value must not make a whole document unreadable.
template <class Real>
void AppendReal(std::string& output, Real value) {
    using Limits = std::numeric_limits<Real>;
    AppendNumber(output, std::isnan(value) ? Real{0} : std::clamp(value, Limits::lowest(), Limits::max()));
}

void AppendString(std::string& output, const std::string& text) {
    const auto isPlain = [](unsigned char c) { return c >= ' ' && c <= '~' && c != '"' && c != '\\'; };
    if (std::ranges::all_of(text, isPlain)) {
        output += '"';
        output += text;
        output += '"';
    } else {
        output += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace

Archive::Archive(std::string_view json) {
    auto parsed = std::make_shared<Json>(Json::parse(json, nullptr, false));
    if (parsed->is_discarded()) Refuse("not JSON");
    document = std::move(parsed);
    node = document.get();
}

std::optional<std::string> Archive::ValueAt(std::string_view json, std::string_view pointer) {
    using OrderedJson = nlohmann::ordered_json;
    try {
        return OrderedJson::parse(json).at(OrderedJson::json_pointer(std::string(pointer))).dump();
    } catch (const OrderedJson::exception&) {
        return std::nullopt;
    }
}

void Archive::Refuse(std::string_view reason) const {
    throw Refusal(fieldName.empty() ? std::string(reason) : fmt::format("{}: {}", fieldName, reason));
}

void Archive::Value(bool& value) {
    if (!IsReading()) {
        output += value ? "true" : "false";
        return;
    }
    if (!AsJson(node).is_boolean()) Refuse("not a flag");
    value = AsJson(node).get<bool>();
}

void Archive::Value(float& value) {
    if (!IsReading()) return AppendReal(output, value);
    // The shortest text of the largest float lies a hair above it when read as a double.
    constexpr double kMax = std::numeric_limits<float>::max();
    constexpr double kMaxAsWritten = 3.4028235e38;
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
    output += '[';
    for (bool flag : flags) {
        Separate();
        Value(flag);
    }
    Close(']');
}

void Archive::BeginRecord() {
    if (!IsReading()) {
        output += '{';
    } else if (!AsJson(node).is_object()) {
        Refuse("not a record");
    }
}

void Archive::Separate() {
    if (output.back() != '{' && output.back() != '[') output += ',';
}

void Archive::WriteKey(std::string_view name) {
    Separate();
    output += '"';
    output += name;
    output += '"';
    output += ':';
}

void Archive::WriteSigned(int64_t value) {
    AppendNumber(output, value);
}

void Archive::WriteUnsigned(uint64_t value) {
    AppendNumber(output, value);
}

const Archive::Node* Archive::FindMember(std::string_view name) const {
    const auto member = AsJson(node).find(name);
    return member == AsJson(node).end() ? nullptr : &*member;
}

size_t Archive::ListSize() const {
    if (!AsJson(node).is_array()) Refuse("not a list");
    return AsJson(node).size();
}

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
    if (!AsJson(node).is_number_unsigned()) Refuse("not a count");
    const auto value = AsJson(node).get<uint64_t>();
    if (value > max) Refuse("out of range");
    return value;
}

double Archive::ReadReal(double max) const {
    if (!AsJson(node).is_number()) Refuse("not a number");
    const auto value = AsJson(node).get<double>();
    if (std::abs(value) > max) Refuse("out of range");
    return value;
}
