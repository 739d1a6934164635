/*
 * Turns an errand's wishes into finger and key input and lets the game run on in between. Gestures
 * end in Wait, which runs the session, lets the ledger look at the balances and throws TimeIsUp
 * once the playing time is spent, so an errand can be cut off after any gesture. Lessons advance
 * by a separate path, FollowLesson, which therefore checks the time itself.
 */
#include "playtest/bot/Player.h"

#include "engine/camera/Camera.h"
#include "playtest/Arguments.h"
#include "playtest/Finger.h"
#include "playtest/Session.h"
#include "playtest/bot/Diary.h"
#include "playtest/bot/Ledger.h"

namespace {

// With the tap itself, this makes four taps a second.
constexpr double kSecondsBetweenGestures = 0.2;
constexpr double kSettleSeconds = 0.6;
// Longer than the stand-in video, which ends itself and pays.
constexpr double kLongestVideo = 10;
constexpr std::string_view kVideo = "StandInVideo";
// Shown while the next video is still loading, and then before it.
constexpr std::string_view kLoading = "UILoading";
// Longer than any fight or camera flight that a tutorial shows between two of its requests.
constexpr double kLessonPatience = 90;

}  // namespace

Player::Player(Session& session, double seconds, Diary& diary, Bot::eProfile profile)
    : session(session),
      diary(diary),
      profile(profile),
      start(session.GetDevice().MonotonicSeconds()),
      duration(seconds) {}

double Player::Now() const {
    return session.GetDevice().MonotonicSeconds() - start;
}

void Player::Note(std::string_view event, Figure figure) {
    diary.Write(Now(), event, figure);
}

void Player::NoteFrom(double seconds, std::string_view event, Figure figure) {
    diary.Write(seconds, event, figure);
}

bool Player::Tap(const Sight& target) {
    return Hold(target, 0);
}

bool Player::Hold(const Sight& target, double seconds) {
    // The point is worked out before the finger goes down, because the press runs frames and the
    // sight does not outlast them.
    const std::optional<Vec2> point = target.TouchPoint();
    if (!point) return false;
    Finger::Hold(session, *point, seconds);
    Wait(kSecondsBetweenGestures);
    return true;
}

bool Player::Drag(const Sight& from, const Sight& to) {
    const std::optional<Vec2> grip = from.TouchPoint();
    const std::optional<Vec2> drop = to.TouchPoint();
    if (!grip || !drop) return false;
    Finger::Drag(session, *grip, *drop);
    Wait(kSecondsBetweenGestures);
    return true;
}

bool Player::Watch(const Sight& button) {
    // The profile is asked first, so a player who watches no videos never touches the button.
    if (!WatchesVideos() || !Tap(button)) return false;
    const auto isPlaying = [&] { return Look()[kVideo] || Look()[kLoading]; };
    // A button that is waiting for its time shows no video.
    if (!isPlaying()) return false;
    Note("video");
    // Each pass looks afresh. At 0.6 seconds a pass it gives up after 17 passes, about 10.2
    // seconds, and still returns true.
    for (double waited = 0; waited < kLongestVideo && isPlaying(); waited += kSettleSeconds) LetSettle();
    LetSettle();
    return true;
}

void Player::Swipe(float from, float to) {
    Finger::Drag(session, Vec2{0.5f, from} * Screen::Size(), Vec2{0.5f, to} * Screen::Size());
    Wait(kSecondsBetweenGestures);
}

void Player::Type(std::string_view text) {
    Input::QueueText(std::string(text));
    Wait(kSecondsBetweenGestures);
}

void Player::PressBack() {
    Finger::Press(session, Key::Escape);
    LetSettle();
}

Lesson::eStep Player::FollowLesson() {
    const Lesson::eStep step = Lesson::Step(session);
    if (step == Lesson::eStep::Followed) {
        Note("lesson");
        for (Lookout* lookout : lookouts) lookout->See(*this, Look());
    }
    // A step followed and a screen without a lesson both restart the patience: if progress was
    // last stamped at 100 seconds, unbroken waiting fails once Now() passes 190.
    if (step != Lesson::eStep::Waited) {
        lessonProgress = Now();
    } else if (Now() > lessonProgress + kLessonPatience) {
        throw PlayFailure("the bot waits in vain for the tutorial on screen to go on");
    }
    if (Now() >= duration) throw TimeIsUp{};
    return step;
}

void Player::FinishLessons() {
    // The body is empty because FollowLesson does the work; a stalled lesson or the end of the
    // time leaves by exception.
    while (FollowLesson() != Lesson::eStep::None) {
    }
}

void Player::Wait(double seconds) {
    session.RunFor(seconds);
    // The ledger looks before the time check can throw, so the balances after the last wait are
    // still seen.
    if (ledger) ledger->Watch();
    if (Now() >= duration) throw TimeIsUp{};
}

void Player::LetSettle() {
    Wait(kSettleSeconds);
}
