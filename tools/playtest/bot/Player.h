// The bot's eyes, finger and watch: all that its habits may know of the game or do to it, at a human rate.
#pragma once

#include "engine/input/Input.h"
#include "playtest/Lesson.h"
#include "playtest/bot/Sight.h"

class Diary;
class Session;

class Player final {
public:
    // Thrown between two gestures, to end whatever errand is under way.
    struct TimeIsUp {};

    Player(Session& session, double seconds, Diary& diary);

    Sight Look() const { return Sight::WholeScreen(); }
    // Seconds since it sat down.
    double Now() const;
    void Note(std::string_view event, Figure figure = 0);

    // These three do nothing, and say so, when their target is out of reach.
    bool Tap(const Sight& target);
    bool Hold(const Sight& target, double seconds);
    bool Drag(const Sight& from, const Sight& to);
    // Up or down the middle of the screen, between shares of its height.
    void Swipe(float from, float to);
    void PressBack();
    // Does what a running tutorial asks; fails when one holds the screen too long with nothing to do.
    Lesson::eStep FollowLesson();
    void Wait(double seconds);
    // For a popup to spring open or the camera to arrive.
    void LetSettle();

private:
    Session& session;
    Diary& diary;
    double start;
    double duration;
    // When a tutorial last moved on, or none was on screen.
    double lessonProgress = 0;
};

// Something that is done now and then, and for the first time at once.
class Reminder final {
public:
    explicit Reminder(double interval) : interval(interval) {}

    bool IsDue(const Player& player) const { return player.Now() >= due; }
    void Reset(const Player& player) { due = player.Now() + interval; }

private:
    double interval;
    double due = 0;
};
