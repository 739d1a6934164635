/*
 * Splits text into characters that carry the size and colour in force where they stand. A reader
 * walks the bytes once, and tags only change its two stacks of open values, one for sizes and one
 * for colours. Whatever is not a valid tag falls through and is read as ordinary characters. Each
 * call starts a fresh reader, so a tag left open ends with its text.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/base/Utf.h"

namespace {

constexpr int kLargestSize = 1000;

// The pure hues would glare, so the names stand for the palette's.
constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"white", "#ffffff"}, {"black", "#2b2135"}, {"red", "#ff5a5f"},    {"green", "#63c74d"},
    {"blue", "#4aa8ff"},  {"grey", "#8d879c"},  {"yellow", "#ffd23f"}, {"orange", "#ffb627"},
};

bool NeverShows(char32_t code) {
    return (code < U' ' && code != U'\n') || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F);
}

// Names match exactly, in lower case; any other value goes to Color::Parse.
std::optional<Color> ReadColor(std::string_view value) {
    for (const auto& [name, hex] : kNamedColors) {
        if (name == value) return Color::Parse(hex);
    }
    return Color::Parse(value);
}

std::optional<float> ReadSize(std::string_view value) {
    int size = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), size);
    // The number must fill the whole value: "12px" stops at the "p" and is refused, as are 0, 1001
    // and a number too large for an int.
    if (error != std::errc() || end != value.data() + value.size() || size <= 0 || size > kLargestSize) return {};
    return size;
}

// The values of one kind of tag that are open, innermost last.
template <class T>
class OpenTags final {
public:
    // False for a value that could not be read, which keeps the faulty tag visible as text.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }
    bool Close() {
        if (values.empty()) return false;
        values.pop_back();
        return true;
    }
    std::optional<T> Current() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

private:
    std::vector<T> values;
};

class Reader final {
public:
    std::vector<StyledCharacter> Read(std::string_view text, bool withTags) {
        std::vector<StyledCharacter> characters;
        // A code point takes at least one byte, so the byte count is enough room.
        characters.reserve(text.size());
        while (!text.empty()) {
            if (withTags && text.front() == '<') {
                const std::size_t end = text.find('>');
                // In "a < b <size=20>c" the first "<" reaches to the only ">", and " b <size=20"
                // is no tag. Just that "<" is then taken as a character, so the real tag still
                // gets its turn.
                if (end != text.npos && Apply(text.substr(1, end - 1))) {
                    text.remove_prefix(end + 1);
                    continue;
                }
            }
            const char32_t code = Utf::TakeCodePoint(text);
            if (!NeverShows(code)) characters.push_back({code, sizes.Current(), colors.Current()});
        }
        return characters;
    }

private:
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        constexpr std::string_view kSize = "size=";
        if (tag.starts_with(kColor)) return colors.Open(ReadColor(tag.substr(kColor.size())));
        if (tag.starts_with(kSize)) return sizes.Open(ReadSize(tag.substr(kSize.size())));
        return (tag == "/color" && colors.Close()) || (tag == "/size" && sizes.Close());
    }

    // With separate stacks, tags of different kinds may close in any order.
    OpenTags<Color> colors;
    OpenTags<float> sizes;
};

}  // namespace

std::vector<StyledCharacter> Markup::Parse(std::string_view text) {
    return Reader().Read(text, true);
}

std::vector<StyledCharacter> Markup::Plain(std::string_view text) {
    return Reader().Read(text, false);
}

std::string Markup::Read(std::string_view text, bool hasMarkup) {
    std::string read;
    for (const StyledCharacter& character : Reader().Read(text, hasMarkup)) Utf::Append(read, character.code);
    return read;
}
