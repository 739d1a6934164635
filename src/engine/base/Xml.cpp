/*
 * Reads XML files into XmlElement trees and turns attribute text into typed values. LoadXml
 * fetches the bytes and hands them to ParseXml, which lets pugixml parse them and has Convert copy
 * the result, element by element, into a tree that no longer depends on the pugixml document.
 * Values stay text until a caller asks for a type, when the ParseValue overloads decide whether
 * the text fits. Problems end in an AssetError carrying file and line, which is why every element
 * keeps both. ListFiles stands apart and only finds files.
 */
#include "engine/base/Xml.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <fstream>

#include <fmt/format.h>
#include <pugixml.hpp>

namespace {
// The number must fill the whole text: "12px", "" and " 5" fail, as do "1.5" for an int and a
// number out of range. Parsing goes into a local first, so that a text with a good beginning
// cannot change `value`.
template <class Number>
bool ParseNumber(std::string_view text, Number& value) {
    const char* end = text.data() + text.size();
    Number parsed{};
    const auto result = std::from_chars(text.data(), end, parsed);
    if (result.ec != std::errc{} || result.ptr != end) return false;
    value = parsed;
    return true;
}

// With one word the index `i % words.size()` stays 0, so "3" fills every place. An empty text has
// no words and is refused before that division. A bad word can leave the array half filled, so
// callers pass a local one and copy it only on success.
template <std::size_t Count>
bool ParseFloats(std::string_view text, std::array<float, Count>& values) {
    const auto words = SplitWords(text);
    if (words.size() != 1 && words.size() != Count) return false;
    for (std::size_t i = 0; i < Count; ++i) {
        if (!ParseNumber(words[i % words.size()], values[i])) return false;
    }
    return true;
}

// Turns offsets into line numbers; asked in rising order, it reads the text once.
class LineCounter {
public:
    explicit LineCounter(std::string_view text) : text(text) {}

    int LineAt(std::ptrdiff_t offset) {
        const auto end = std::min(offset, std::ssize(text));
        // Each line's end is found by the library, many bytes at a time, rather than by a look at every byte.
        while (position < end) {
            const void* lineEnd = std::memchr(text.data() + position, '\n', static_cast<size_t>(end - position));
            if (!lineEnd) {
                position = end;
                break;
            }
            position = static_cast<const char*>(lineEnd) - text.data() + 1;
            ++line;
        }
        return line;
    }

private:
    std::string_view text;
    std::ptrdiff_t position = 0;
    int line = 1;
};

// Each element's attributes and children are counted first, so that their lists are made at their size once.
XmlElement Convert(pugi::xml_node source, std::string_view file, LineCounter& lines) {
    // The line is asked for before the children are converted. An element starts before anything
    // inside it, so this keeps the offsets rising as LineCounter needs.
    XmlElement element{.tag = source.name(), .file = std::string(file), .line = lines.LineAt(source.offset_debug())};
    const auto attributes = source.attributes();
    element.attributes.reserve(static_cast<size_t>(std::distance(attributes.begin(), attributes.end())));
    for (pugi::xml_attribute attribute : attributes) {
        // Looks among the attributes copied so far, so it is the second of two equal names that
        // throws.
        if (element.Find(attribute.name())) element.Fail(fmt::format("'{}' is given twice", attribute.name()));
        element.attributes.push_back({attribute.name(), attribute.value()});
    }
    const auto children = source.children();
    element.children.reserve(static_cast<size_t>(std::count_if(
        children.begin(), children.end(), [](pugi::xml_node child) { return child.type() == pugi::node_element; })));
    for (pugi::xml_node child : children) {
        // Text and comments between elements are dropped here; only attributes carry values into
        // the tree.
        if (child.type() == pugi::node_element) element.children.push_back(Convert(child, file, lines));
    }
    return element;
}
}  // namespace

AssetError::AssetError(std::string_view file, int line, std::string_view problem)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, problem)) {}

// The pieces are views into the caller's text, which must outlive them. Blank text gives an empty
// list.
std::vector<std::string_view> SplitWords(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::vector<std::string_view> words;
    for (std::size_t start = text.find_first_not_of(kBlanks); start != text.npos;) {
        // For a last word with no blank after it, `end` is npos: substr then cuts the length at
        // the end of the text, and the next search finds nothing and ends the loop.
        const std::size_t end = text.find_first_of(kBlanks, start);
        words.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(kBlanks, end);
    }
    return words;
}

bool ParseValue(std::string_view text, bool& value) {
    // Only these two spellings count; "True" and "1" are refused.
    if (text != "true" && text != "false") return false;
    value = text == "true";
    return true;
}

bool ParseValue(std::string_view text, int& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, float& value) {
    return ParseNumber(text, value);
}

bool ParseValue(std::string_view text, std::string& value) {
    // Any text will do, the empty one included, so this never makes Get fail.
    value = text;
    return true;
}

bool ParseValue(std::string_view text, Vec2& value) {
    std::array<float, 2> numbers{};
    if (!ParseFloats(text, numbers)) return false;
    value = {numbers[0], numbers[1]};
    return true;
}

bool ParseValue(std::string_view text, Insets& value) {
    std::array<float, 4> numbers{};
    if (!ParseFloats(text, numbers)) return false;
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
    return true;
}

bool ParseValue(std::string_view text, Color& value) {
    const auto color = Color::Parse(text);
    // On failure the old value is assigned back to itself, which keeps it unchanged.
    value = color.value_or(value);
    return color.has_value();
}

// The pointer leads into `attributes`, so a later Set or Take on this element can leave it
// dangling.
const std::string* XmlElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& XmlElement::Require(std::string_view name) const {
    const std::string* value = Find(name);
    if (!value) Fail(fmt::format("<{}> needs '{}'", tag, name));
    return *value;
}

void XmlElement::Set(std::string_view name, std::string value) {
    // Any earlier value goes first, so that a name stays unique; the attribute then moves to the
    // end of the list.
    Take(name);
    attributes.push_back({std::string(name), std::move(value)});
}

// An attribute that is present but empty also gives "". Where the difference matters, Find must be
// asked first.
std::string XmlElement::Take(std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &XmlAttribute::name);
    if (found == attributes.end()) return {};
    std::string value = std::move(found->value);
    attributes.erase(found);
    return value;
}

void XmlElement::Fail(std::string_view problem) const {
    throw AssetError(file, line, problem);
}

void XmlElement::FailValue(std::string_view name) const {
    // Meant for an attribute that is there. If it is not, Require throws its own message about the
    // missing name instead.
    Fail(fmt::format("'{}' cannot be \"{}\"", name, Require(name)));
}

XmlElement LoadXml(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw AssetError(file.string(), 1, "cannot be opened");
    // Read at its length in one go, where copying through the stream's iterators went byte by byte.
    std::string text;
    // An empty file, or a length that cannot be told, skips the read. ParseXml then gets an empty
    // text, which pugixml refuses for want of a root element.
    if (const std::streamoff length = stream.seekg(0, std::ios::end).tellg(); length > 0) {
        text.resize(static_cast<size_t>(length));
        stream.seekg(0).read(text.data(), length);
        // Cut to what was really read, in case the file gave fewer bytes than its length promised.
        text.resize(static_cast<size_t>(stream.gcount()));
    }
    return ParseXml(text, file.string());
}

XmlElement ParseXml(std::string_view text, std::string_view fileName) {
    LineCounter lines(text);
    pugi::xml_document document;
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        // The counter is still at the start here, so it can go straight to the offset of the
        // error.
        throw AssetError(fileName, lines.LineAt(result.offset), result.description());
    }
    return Convert(document.document_element(), fileName, lines);
}

std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension) {
    // Sorted as paths are, name by name, each path's text with its separators as the least character serving as its
    // key: comparing paths split both into their names at every comparison, a thousand files at each launch.
    std::vector<std::pair<std::string, std::filesystem::path>> keyed;
    std::error_code noFolder;
    // A folder that cannot be opened sets the error code and gives an iterator already at its end,
    // so the list comes out empty.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, noFolder)) {
        if (entry.path().extension() != extension) continue;
        std::string key = entry.path().native();
        // With '\0' for the separator, "a/b" sorts before "a-b", as the name "a" does before
        // "a-b". As plain text '-' would come before '/' and turn the two round.
        std::ranges::replace(key, std::filesystem::path::preferred_separator, '\0');
        keyed.emplace_back(std::move(key), entry.path());
    }
    std::ranges::sort(keyed, {}, &std::pair<std::string, std::filesystem::path>::first);
    std::vector<std::filesystem::path> files;
    files.reserve(keyed.size());
    for (auto& [key, file] : keyed) files.push_back(std::move(file));
    return files;
}
