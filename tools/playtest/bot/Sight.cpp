/*
 * Answers questions about one survey of the screen, taken by WholeScreen and shared by the sights
 * looked up from it. The survey lists parents before what they contain, each entry with its depth,
 * so the inside of an entry is the run of deeper entries right after it. A lookup that finds
 * nothing gives an empty sight, whose own lookups are empty too, so chained names need no checks
 * in between.
 */
#include "playtest/bot/Sight.h"

#include <cctype>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

Figure ReadFigure(std::string_view text) {
    constexpr int kLetters = 26;
    constexpr Figure kUnit = 1000;
    std::size_t at = text.find_first_of("0123456789");
    if (at == text.npos) return 0;

    std::string digits;
    for (; at < text.size() && std::string_view("0123456789,.").find(text[at]) != text.npos; ++at) {
        // Commas are dropped because stold would stop at the first one and read "12,345" as 12.
        if (text[at] != ',') digits += text[at];
    }
    // The units count as the columns of a spreadsheet do: A to Z, then AA.
    int unit = 0;
    // For "5.36AB", A gives 1 and B then gives 1 * 26 + 2 = 28, so the result is 5.36 times 1000
    // to the power of 28.
    for (; at < text.size() && text[at] >= 'A' && text[at] <= 'Z'; ++at) unit = unit * kLetters + text[at] - 'A' + 1;
    return std::stold(digits) * std::pow(kUnit, unit);
}

Sight Sight::WholeScreen() {
    Sight screen;
    screen.survey = std::make_shared<const Survey>();
    return screen;
}

Sight Sight::operator[](std::string_view name) const {
    for (const Survey::Entry& inner : Contents()) {
        if (inner.node->Name() == name) return Of(inner);
    }
    return {};
}

std::vector<Sight> Sight::All(std::string_view name) const {
    std::vector<Sight> matches;
    for (const Survey::Entry& inner : Contents()) {
        if (inner.node->Name() == name) matches.push_back(Of(inner));
    }
    return matches;
}

Sight Sight::LastChild() const {
    Sight last;
    for (const Survey::Entry& inner : Contents()) {
        // Only direct children count, not what lies inside them. The whole screen has no entry, so
        // its last child is always empty.
        if (entry && inner.depth == entry->depth + 1) last = Of(inner);
    }
    return last;
}

std::string Sight::Name() const {
    return entry ? entry->node->Name() : std::string();
}

std::string Sight::Words() const {
    const auto* text = entry ? dynamic_cast<const Text*>(entry->node->GetGraphic()) : nullptr;
    return text ? text->PlainText() : std::string();
}

std::string Sight::Picture() const {
    const auto* image = entry ? dynamic_cast<const Image*>(entry->node->GetGraphic()) : nullptr;
    return image && image->ShownSprite() ? image->ShownSprite()->name : std::string();
}

std::optional<Vec2> Sight::TouchPoint() const {
    const std::optional<Vec2> world = entry ? survey->Reach(*entry) : std::nullopt;
    if (!world) return std::nullopt;
    return Screen::WorldToScreen(*world);
}

Sight Sight::Of(const Survey::Entry& other) const {
    Sight sight = *this;
    sight.entry = &other;
    return sight;
}

std::span<const Survey::Entry> Sight::Contents() const {
    if (!survey) return {};
    const std::span<const Survey::Entry> all = survey->Visible();
    if (!entry) return all;
    // If this entry and those after it have depths 1, 2, 3, 2, 1, the contents are the middle
    // three.
    const auto after = all.subspan(entry - all.data() + 1);
    return {after.begin(), std::ranges::find_if(after, [&](const auto& next) { return next.depth <= entry->depth; })};
}
