/*
 * Turns script lines into touches, wheel turns, key presses and typed text for the session. A
 * gesture first works out its place, from a pixel pair or from a node's path, and then hands a
 * screen point to Finger. Whether a finger is down is state that Finger keeps from one line to the
 * next: tap, hold, drag and press refuse to start while it is down, and move and release need it
 * down.
 */
#include <fmt/format.h>

#include "engine/render/Letterbox.h"
#include "playtest/Commands.h"
#include "playtest/Finger.h"
#include "playtest/Lesson.h"
#include "playtest/Survey.h"

namespace {

// "X Y" are pixels of a screenshot, from its top left.
std::optional<Vec2> TryPoint(Line line) {
    // Callers read a node's path next when this gives nothing, so a word that is no number has to
    // stay unread here. Once X is a number, Y must follow.
    const std::optional<double> x = line.arguments.TryNumber();
    if (!x) return std::nullopt;
    const Vec2Int size = line.session.Options().size;
    const Vec2 pixel(*x, line.arguments.Number());
    if (!Rect{{0, 0}, size}.Contains(pixel)) throw PlayFailure("that point is off the screen");
    // Pixel rows count down from the top, the letterbox takes them from the bottom: on a screen
    // 2160 high, row 100 becomes 2060.
    return Letterbox(size).ToScreen({pixel.x, size.y - pixel.y});
}

// A node that a tutorial holds is reached by following the tutorial, as a player reaches it.
Vec2 TakeTarget(Line line, bool isTap = false) {
    if (const std::optional<Vec2> point = TryPoint(line)) return *point;
    return Lesson::TouchPoint(line.session, line.arguments.Word(), isTap);
}

// Another gesture would put a second finger down, which the game cannot see.
void ExpectFingerUp() {
    if (Finger::IsDown()) throw PlayFailure("the finger is still down: release it first");
}

void RunTap(Line line) {
    ExpectFingerUp();
    Finger::Tap(line.session, TakeTarget(line, true));
}

void RunHold(Line line) {
    ExpectFingerUp();
    // Taken in a statement of its own: C++ leaves open the order in which call arguments are
    // evaluated, and the seconds stand behind the target on the line.
    const Vec2 point = TakeTarget(line);
    Finger::Hold(line.session, point, line.arguments.Seconds());
}

// Unlike TakeTarget, this only looks the node up and follows no tutorial, since following one may
// tap while a move has the finger down.
Vec2 TakeDestination(Line line) {
    const std::optional<Vec2> point = TryPoint(line);
    return point ? *point : Screen::WorldToScreen(Survey().Find(line.arguments.Word()).rect.Center());
}

void RunDrag(Line line) {
    ExpectFingerUp();
    const Vec2 from = TakeTarget(line);
    Finger::Drag(line.session, from, TakeDestination(line));
}

void RunPress(Line line) {
    ExpectFingerUp();
    Finger::Down(line.session, TakeTarget(line));
}

void RunMove(Line line) {
    if (!Finger::IsDown()) throw PlayFailure("no finger is down: press first");
    Finger::Slide(line.session, TakeDestination(line));
}

void RunRelease(Line line) {
    if (!Finger::IsDown()) throw PlayFailure("no finger is down: press first");
    Finger::Up(line.session);
}

void RunWheel(Line line) {
    // The pointer goes to the target before the wheel turns, and then one frame runs with both
    // queued.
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
                                 {"press", RunPress}, {"move", RunMove}, {"release", RunRelease},
                                 {"wheel", RunWheel}, {"key", RunKey},   {"type", RunType}};

}  // namespace

std::span<const Command> InputCommands() {
    return kCommands;
}
