/*
 * Parses each word of a curve as time:value/ease, into a curve of its own that replaces the
 * caller's only once every key has passed.
 */
#include "engine/animation/Curve.h"

#include "engine/base/Xml.h"

namespace {
template <class T>
bool ParseKey(std::string_view text, typename Curve<T>::Key& key) {
    // Without a colon the time stays 0, so "1" alone is a constant.
    if (const auto colon = text.find(':'); colon != text.npos) {
        if (!ParseValue(text.substr(0, colon), key.time)) return false;
        text.remove_prefix(colon + 1);
    }
    if (const auto slash = text.find('/'); slash != text.npos) {
        if (!ParseValue(text.substr(slash + 1), key.ease)) return false;
        text = text.substr(0, slash);
    }
    // A space would have split the word, so "1,2" stands for the two numbers "1 2".
    std::string value(text);
    std::ranges::replace(value, ',', ' ');
    return ParseValue(value, key.value);
}
}  // namespace

template <class T>
bool ParseValue(std::string_view text, Curve<T>& curve) {
    Curve<T> parsed;
    for (std::string_view word : SplitWords(text)) {
        typename Curve<T>::Key key;
        // Equal times are allowed and make a jump: "0:1 0.5:2 0.5:3" gives 3 at 0.5.
        if (!ParseKey<T>(word, key) || (parsed && key.time < parsed.keys.back().time)) return false;
        parsed.keys.push_back(std::move(key));
    }
    if (!parsed) return false;
    curve = std::move(parsed);
    return true;
}

// The template's body is visible only here, so each type in use needs its instance.
template bool ParseValue(std::string_view, Curve<float>&);
template bool ParseValue(std::string_view, Curve<Vec2>&);
template bool ParseValue(std::string_view, Curve<Color>&);
template bool ParseValue(std::string_view, Curve<bool>&);
template bool ParseValue(std::string_view, Curve<std::string>&);
