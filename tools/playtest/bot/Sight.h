// Something on the screen as the bot sees it: its words, its picture, and whether a finger can reach it.
// A sight may be empty, and then shows nothing. It holds only until the game runs its next frame.
#pragma once

#include <memory>
#include <span>

#include "playtest/Survey.h"

// Wide enough for every amount that the game can print.
using Figure = long double;

// The first number in a text such as "LV 12", "3/20", "12,345" or "5.36AB"; 0 when there is none.
Figure ReadFigure(std::string_view text);

class Sight final {
public:
    Sight() = default;
    static Sight WholeScreen();

    explicit operator bool() const { return survey != nullptr; }
    // The first visible thing of that name in this one.
    Sight operator[](std::string_view name) const;
    std::vector<Sight> All(std::string_view name) const;
    // The visible child that lies over the others.
    Sight LastChild() const;

    std::string Name() const;
    std::string Words() const;
    Figure Amount() const { return ReadFigure(Words()); }
    // The name of its sprite.
    std::string Picture() const;
    // Where it is, in screen pixels, if nothing covers it.
    std::optional<Vec2> TouchPoint() const;
    bool IsInReach() const { return TouchPoint().has_value(); }

private:
    Sight Of(const Survey::Entry& other) const;
    std::span<const Survey::Entry> Contents() const;

    std::shared_ptr<const Survey> survey;
    // Null for the whole screen.
    const Survey::Entry* entry = nullptr;
};
