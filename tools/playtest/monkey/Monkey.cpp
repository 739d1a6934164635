#include "playtest/monkey/Monkey.h"

#include <fmt/format.h>

#include <sstream>

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/base/Time.h"
#include "engine/camera/Camera.h"
#include "engine/ui/InputField.h"
#include "flow/GameManager.h"
#include "playtest/Arguments.h"
#include "playtest/Finger.h"
#include "playtest/Lesson.h"
#include "playtest/Script.h"
#include "playtest/Session.h"
#include "playtest/Survey.h"
#include "ui/framework/popups/UIPopupManager.h"

namespace {

constexpr int kLongestPauseFrames = 15;
constexpr float kStoneDragShare = 0.35f;
// Mostly it does what a tutorial asks, as anyone would; now and then it pokes at the rest of the screen.
constexpr float kLessonShare = 0.85f;
// Longer than a video, and than the wait for a service that never answers.
constexpr double kHomePatience = 90;
// Longer than the longest tutorial takes to follow.
constexpr double kLongestLesson = 600;
constexpr double kErrandPatience = 3;
constexpr double kSettleSeconds = 0.4;
// Down the screen, which brings the view back up: shares of its width and height, whose y runs upwards.
constexpr Vec2 kDragBackFrom{0.5f, 0.85f};
constexpr Vec2 kDragBackTo{0.5f, 0.1f};
// Typed where a screen will not let go without a name.
constexpr std::string_view kName = "Tinker";

std::optional<Vec2> PointOn(std::string_view path) {
    try {
        return Survey().TouchPoint(path);
    } catch (const PlayFailure&) {
        return std::nullopt;
    }
}

UIBasePopup* TopPopup() {
    return UIPopupManager::IsValid() ? UIPopupManager::Instance()->CurrentPopup() : nullptr;
}

bool IsHome() {
    return GameManager::IsValid() && !TopPopup() && DataManager::GameData().CurrentGameState == eGameState::World &&
           PointOn("ButtonOption");
}

double Now(Session& session) {
    return session.GetDevice().MonotonicSeconds();
}

}  // namespace

Monkey::Monkey(Session& session) : session(session), random(session.Options().seed + Time::FrameCount()) {}

void Monkey::Play(double seconds) {
    for (const double end = Now(session) + seconds; Now(session) < end;) Do([this] { Act(); });
}

void Monkey::GoHome() {
    // A tutorial on the way counts as progress for as long as it goes on, but not for ever: one whose taps lead
    // nowhere holds the screen as surely as a popup without a way out.
    const double giveUp = Now(session) + kLongestLesson;
    for (double end = Now(session) + kHomePatience; !IsHome();) {
        if (Now(session) >= std::min(end, giveUp)) {
            const UIBasePopup* popup = TopPopup();
            throw PlayFailure(fmt::format("{} cannot be left", popup ? popup->GetNode()->Name() : "the screen"));
        }
        Do([&] {
            const Lesson::eStep step = Lesson::Step(session);
            if (step == Lesson::eStep::Followed) end = Now(session) + kHomePatience;
            if (step == Lesson::eStep::None) StepHomeward();
        });
    }
}

bool Monkey::RunErrand(std::span<const std::string_view> paths) {
    GoHome();
    for (const std::string_view path : paths) {
        std::optional<Vec2> point;
        Do([&] {
            session.RunFor(kSettleSeconds);
            session.RunUntil([&] { return (point = PointOn(path)).has_value(); }, kErrandPatience);
            if (point) Finger::Tap(session, *point);
        });
        if (!point) return false;
    }
    return true;
}

void Monkey::Do(const std::function<void()>& deed) {
    const double start = Now(session);
    try {
        deed();
    } catch (const PlayFailure&) {
        if (!session.GetEngine().IsQuitting()) throw;
    }
    // Sooner or later it finds the way out of the game.
    if (session.GetEngine().IsQuitting()) {
        session.Relaunch(0);
        std::ostringstream unread;
        Script::RunLine(session, "start", unread);
    }
    if (const UIBasePopup* popup = TopPopup()) popupsSeen.emplace(popup->GetNode()->Name());
    watchdog.Check(Now(session) - start);
}

void Monkey::Act() {
    // Rolled only then, so that a game without tutorials plays out as it always has from its seed.
    if (Lesson::IsShown() && random.Value() < kLessonShare) {
        Lesson::Step(session);
        return;
    }
    if (random.Value() < kStoneDragShare && DragStone()) return;
    const float roll = random.Value();
    if (roll < 0.70f) {
        Finger::Tap(session, OnSomeTarget());
    } else if (roll < 0.80f) {
        Finger::Tap(session, Anywhere());
    } else if (roll < 0.91f) {
        const Vec2 from = Anywhere();
        Finger::Drag(session, from, Anywhere());
    } else if (roll < 0.97f) {
        const Vec2 point = OnSomeTarget();
        Finger::Hold(session, point, random.Range(0.2f, 1.5f));
    } else {
        Finger::Press(session, Key::Escape);
    }
    session.Step(random.Range(0, kLongestPauseFrames));
}

void Monkey::StepHomeward() {
    if (const Ref<UIBasePopup> popup = TopPopup()) {
        Finger::Press(session, Key::Escape);
        // Some want an answer, or a tap, and some a name.
        if (popup == TopPopup()) {
            FillEmptyField();
            Finger::Tap(session, OnSomeTarget());
        }
    } else if (GameManager::IsValid() && DataManager::GameData().GetCurrentBattleState() != eGameState::World) {
        // A mode's run ends by its clock, or sooner by giving up where it may be given up; the back key would only
        // ask whether to quit the game.
        if (const std::optional<Vec2> stop = PointOn("GoStop")) {
            Finger::Tap(session, *stop);
            session.RunFor(kSettleSeconds);
            if (const std::optional<Vec2> yes = PointOn("UIAlertPopup/ButtonYes")) Finger::Tap(session, *yes);
        } else {
            // A view dragged down to the mode's lines hides the way out above it, as a player finds it again.
            Finger::Drag(session, Screen::Size() * kDragBackFrom, Screen::Size() * kDragBackTo);
        }
    } else if (GameManager::IsValid() && DataManager::GameData().CurrentGameState != eGameState::World) {
        const std::optional<Vec2> tab = PointOn("TabWorld");
        tab ? Finger::Tap(session, *tab) : Finger::Press(session, Key::Escape);
    } else {
        Finger::Tap(session, OnSomeTarget());
    }
    session.RunFor(kSettleSeconds);
}

void Monkey::FillEmptyField() {
    const Survey survey;
    for (const Survey::Entry& entry : survey.Visible()) {
        const InputField* field = entry.node->GetComponent<InputField>();
        if (!field || !field->GetText().empty()) continue;
        Finger::Tap(session, Screen::WorldToScreen(entry.rect.Center()));
        Input::QueueText(kName);
        session.Step();
        return;
    }
}

// Chance alone would hardly ever drop one stone on another.
bool Monkey::DragStone() {
    if (TopPopup()) return false;
    const Survey survey;
    const std::vector<const Survey::Entry*> stones = survey.FindAll("MergeItem");
    if (stones.empty()) return false;
    const auto onSomeStone = [&] {
        return Screen::WorldToScreen(stones[random.Range(0, static_cast<int>(stones.size()))]->rect.Center());
    };
    const Vec2 from = onSomeStone();
    const float roll = random.Value();
    const Vec2 to = roll < 0.6f ? onSomeStone() : roll < 0.8f ? OnSomeTarget() : Anywhere();
    Finger::Drag(session, from, to);
    return true;
}

Vec2 Monkey::Anywhere() {
    return Vec2{random.Value(), random.Value()} * Screen::Size();
}

Vec2 Monkey::OnSomeTarget() {
    // Each target draws a place in a queue, and the more often it has been touched, the further back.
    const Survey survey;
    std::multimap<float, const Survey::Entry*> queue;
    for (const Survey::Entry& entry : survey.Visible()) {
        if (!entry.node->IsTouchTarget()) continue;
        const auto known = touches.find(entry.node->Path());
        queue.emplace(random.Value() * static_cast<float>(known == touches.end() ? 1 : 1 + known->second), &entry);
    }
    for (const auto& [place, entry] : queue) {
        const std::vector<Node*> hits = Input::HitTest(entry->rect.Center());
        if (hits.empty() || hits.front() != entry->node) continue;
        ++touches[entry->node->Path()];
        return Screen::WorldToScreen(entry->rect.Center());
    }
    return Anywhere();
}
