// Plays with no sense at all, but with a taste for what it has not touched yet, so that it gets everywhere.
// It has a random source of its own, so that the game's is not disturbed.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <string>

#include "engine/base/Random.h"
#include "playtest/monkey/Watchdog.h"

class Session;

class Monkey final {
public:
    explicit Monkey(Session& session);

    // Taps, holds, drags and presses back. Fails when the watchdog barks.
    void Play(double seconds);
    // Closes whatever is open and returns to the battlefield. Fails when there is no way back.
    void GoHome();
    // Goes home and taps these nodes in turn; false when one of them is not to be reached.
    bool RunErrand(std::span<const std::string_view> paths);

    RandomSource& Dice() { return random; }
    int TargetsTouched() const { return static_cast<int>(touches.size()); }
    const std::set<std::string>& PopupsSeen() const { return popupsSeen; }

private:
    // Does something, brings the game back should that have quit it, and has the watchdog look.
    void Do(const std::function<void()>& deed);
    void Act();
    void StepHomeward();
    void FillEmptyField();
    bool DragStone();
    Vec2 Anywhere();
    Vec2 OnSomeTarget();

    Session& session;
    RandomSource random;
    Watchdog watchdog;
    // By the target's path.
    std::map<std::string, int> touches;
    std::set<std::string> popupsSeen;
};
