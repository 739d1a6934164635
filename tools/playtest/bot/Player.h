// The bot's eyes, finger and watch: all that its habits may know of the game or do to it, at a human rate.
#pragma once

#include <vector>

#include "engine/input/Input.h"
#include "playtest/Lesson.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/Lookout.h"
#include "playtest/bot/Sight.h"

class Diary;
class Ledger;
class Session;

class Player final {
public:
    // Thrown between two gestures, to end whatever errand is under way.
    struct TimeIsUp {};

    Player(Session& session, double seconds, Diary& diary, Bot::eProfile profile);

    Sight Look() const { return Sight::WholeScreen(); }
    // Seconds since it sat down.
    double Now() const;
    void Note(std::string_view event, Figure figure = 0);
    // Dated from a moment earlier in this errand: what a long hold bought, from the press.
    void NoteFrom(double seconds, std::string_view event, Figure figure);
    bool WatchesVideos() const { return profile == Bot::eProfile::Videos; }
    // From now on it also looks out for that whenever a lesson moves on.
    void Keep(Lookout& lookout) { lookouts.push_back(&lookout); }
    // From now on the ledger looks at the balances after every wait, so that what an errand earns and spends again
    // (a raid's crystals, paid in its shop) counts as gone.
    void KeepBooks(Ledger& books) { ledger = &books; }

    // These three do nothing, and say so, when their target is out of reach.
    bool Tap(const Sight& target);
    bool Hold(const Sight& target, double seconds);
    bool Drag(const Sight& from, const Sight& to);
    // Taps a video's button and sits through the video; does nothing for a player who watches none. False when no
    // video began.
    bool Watch(const Sight& button);
    // Up or down the middle of the screen, between shares of its height.
    void Swipe(float from, float to);
    void PressBack();
    // Into the field that has the keyboard.
    void Type(std::string_view text);
    // Does what a running tutorial asks; fails when one holds the screen too long with nothing to do.
    Lesson::eStep FollowLesson();
    // Follows the tutorial on screen until it leaves the screen to the player.
    void FinishLessons();
    void Wait(double seconds);
    // For a popup to spring open or the camera to arrive.
    void LetSettle();

private:
    Session& session;
    Diary& diary;
    Bot::eProfile profile;
    double start;
    double duration;
    // When a tutorial last moved on, or none was on screen.
    double lessonProgress = 0;
    std::vector<Lookout*> lookouts;
    Ledger* ledger = nullptr;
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
