// XML assets as a plain tree that remembers where each element was written, and the reading of attribute values.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

// A broken asset. The message begins with "file:line: ".
class AssetError final : public std::runtime_error {
public:
    AssetError(std::string_view file, int line, std::string_view problem);
};

// The pieces of `text` between blanks.
std::vector<std::string_view> SplitWords(std::string_view text);

// Each answers false, leaving the value alone, when the text is malformed. One number fills a whole Vec2 or Insets.
bool ParseValue(std::string_view text, bool& value);
bool ParseValue(std::string_view text, int& value);
bool ParseValue(std::string_view text, float& value);
bool ParseValue(std::string_view text, std::string& value);
bool ParseValue(std::string_view text, Vec2& value);
bool ParseValue(std::string_view text, Insets& value);
bool ParseValue(std::string_view text, Color& value);

struct XmlAttribute {
    std::string name;
    std::string value;
};

struct XmlElement {
    std::string tag;
    std::vector<XmlAttribute> attributes;
    std::vector<XmlElement> children;
    std::string file;
    int line = 0;

    const std::string* Find(std::string_view name) const;
    const std::string& Require(std::string_view name) const;
    void Set(std::string_view name, std::string value);
    // Removes the attribute and returns its value, or "".
    std::string Take(std::string_view name);

    template <class T>
    T Get(std::string_view name, T fallback) const {
        const std::string* text = Find(name);
        if (text && !ParseValue(*text, fallback)) FailValue(name);
        return fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    [[noreturn]] void FailValue(std::string_view name) const;
};

// Both throw AssetError.
XmlElement LoadXml(const std::filesystem::path& file);
XmlElement ParseXml(std::string_view text, std::string_view fileName);

// The files below `folder` with that extension (".xml"), in path order; none when there is no such folder.
std::vector<std::filesystem::path> ListFiles(const std::filesystem::path& folder, std::string_view extension);
