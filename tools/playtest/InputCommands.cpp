#include <fmt/format.h>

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

constexpr Command kCommands[] = {{"tap", RunTap},     {"hold", RunHold}, {"drag", RunDrag},
                                 {"wheel", RunWheel}, {"key", RunKey},   {"type", RunType}};

}  // namespace

std::span<const Command> InputCommands() {
    return kCommands;
}
