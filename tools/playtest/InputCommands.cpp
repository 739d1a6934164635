#include <fmt/format.h>

#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/render/Letterbox.h"
#include "playtest/Commands.h"
#include "playtest/Finger.h"
#include "playtest/Survey.h"

namespace {

// "X Y" are pixels of a screenshot, from its top left.
std::optional<Vec2> TryPoint(Line line) {
    const std::optional<double> x = line.arguments.TryNumber();
    if (!x) return std::nullopt;
    const Vec2Int size = line.session.Options().size;
    const Vec2 pixel(*x, line.arguments.Number());
    if (!Rect{{0, 0}, size}.Contains(pixel)) throw PlayFailure("that point is off the screen");
    return Letterbox(size).ToScreen({pixel.x, size.y - pixel.y});
}

Vec2 TakeTarget(Line line) {
    if (const std::optional<Vec2> point = TryPoint(line)) return *point;
    return Survey().TouchPoint(line.arguments.Word());
}

void RunTap(Line line) {
    Finger::Tap(line.session, TakeTarget(line));
}

void RunHold(Line line) {
    const Vec2 point = TakeTarget(line);
    Finger::Hold(line.session, point, line.arguments.Seconds());
}

void RunDrag(Line line) {
    const Vec2 from = TakeTarget(line);
    const std::optional<Vec2> point = TryPoint(line);
    const Vec2 to = point ? *point : Screen::WorldToScreen(Survey().Find(line.arguments.Word()).rect.Center());
    Finger::Drag(line.session, from, to);
}

void RunWheel(Line line) {
    Input::QueuePointerMove(TakeTarget(line));
    Input::QueueWheel(line.arguments.Number());
    line.session.Step();
}

void RunKey(Line line) {
    const std::string name = line.arguments.Word();
    const std::optional<Key> key = KeyNamed(name);
    if (!key) throw PlayFailure(fmt::format("there is no key '{}'", name));
    Finger::Press(line.session, *key);
}

void RunType(Line line) {
    Input::QueueText(line.arguments.Text());
    line.session.Step();
}

// Plays with no sense at all. It has a random source of its own, so that the game's is not disturbed.
class Monkey final {
public:
    explicit Monkey(Session& session) : session(session), random(session.Options().seed + Time::FrameCount()) {}

    void Act() {
        constexpr int kLongestPause = 15;
        const float roll = random.Value();
        if (roll < 0.65f) {
            Finger::Tap(session, OnSomeTarget());
        } else if (roll < 0.77f) {
            Finger::Tap(session, Anywhere());
        } else if (roll < 0.90f) {
            const Vec2 from = Anywhere();
            Finger::Drag(session, from, Anywhere());
        } else if (roll < 0.95f) {
            const Vec2 point = OnSomeTarget();
            Finger::Hold(session, point, random.Range(0.2f, 1.5f));
        } else {
            Finger::Press(session, Key::Escape);
        }
        session.Step(random.Range(0, kLongestPause));
    }

private:
    Vec2 Anywhere() { return Vec2{random.Value(), random.Value()} * Screen::Size(); }

    Vec2 OnSomeTarget() {
        const Survey survey;
        std::vector<Vec2> points;
        for (const Survey::Entry& entry : survey.Visible()) {
            if (!entry.node->IsTouchTarget()) continue;
            const std::vector<Node*> hits = Input::HitTest(entry.rect.Center());
            if (!hits.empty() && hits.front() == entry.node) points.push_back(entry.rect.Center());
        }
        if (points.empty()) return Anywhere();
        return Screen::WorldToScreen(points[random.Range(0, static_cast<int>(points.size()))]);
    }

    Session& session;
    RandomSource random;
};

void RunMonkey(Line line) {
    Session& session = line.session;
    const double end = session.GetDevice().MonotonicSeconds() + line.arguments.Seconds();
    Monkey monkey(session);
    while (session.GetDevice().MonotonicSeconds() < end) {
        try {
            monkey.Act();
        } catch (const PlayFailure&) {
            if (!session.GetEngine().IsQuitting()) throw;
        }
        // Sooner or later it finds the way out of the game.
        if (session.GetEngine().IsQuitting()) session.Relaunch(0);
    }
}

constexpr Command kCommands[] = {{"tap", RunTap}, {"hold", RunHold}, {"drag", RunDrag},    {"wheel", RunWheel},
                                 {"key", RunKey}, {"type", RunType}, {"monkey", RunMonkey}};

}  // namespace

std::span<const Command> InputCommands() {
    return kCommands;
}
