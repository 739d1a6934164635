/*
 * Collects input events as they arrive and plays them back together in Dispatch, so that the
 * answers change at one point rather than in the middle of a frame's work. The Queue functions
 * only store closures; running them updates the shared InputState and passes pointer events to its
 * PointerRouter. The remaining functions read or adjust that state. What went down, went up or was
 * typed lasts until the next Dispatch, while held keys last until their release is played back.
 */
#include "engine/input/Input.h"

#include <bitset>

#include "engine/Engine.h"
#include "engine/camera/Camera.h"
#include "engine/input/PointerRouter.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Looks.h"

namespace {
// In the order of the enumeration.
constexpr std::array<std::string_view, 16> kKeyNames = {"escape", "enter",   "backspace", "delete", "tab",  "backquote",
                                                        "left",   "right",   "up",        "down",   "home", "end",
                                                        "shift",  "control", "digit1",    "digit2"};
// Key values index this table and both bitsets, and KeyNamed turns an index back into a Key. A key
// added before Digit2 without a name stops the build here.
static_assert(kKeyNames.size() == static_cast<std::size_t>(Key::Digit2) + 1);

struct InputState {
    std::vector<std::function<void()>> queue;
    PointerRouter pointer;
    bool pointerWentDown = false;
    bool pointerWentUp = false;
    std::bitset<kKeyNames.size()> keysDown;
    std::bitset<kKeyNames.size()> keysHeld;
    std::string typed;
};

InputState& State() {
    return Engine::Current().Service<InputState>();
}

std::size_t Bit(Key key) {
    return static_cast<std::size_t>(key);
}
}  // namespace

std::span<const std::string_view> KeyNames() {
    return kKeyNames;
}

std::optional<Key> KeyNamed(std::string_view name) {
    std::string lower(name);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which bytes above 0x7F can be.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    // A second name for Escape, which KeyNames does not list.
    if (lower == "back") return Key::Escape;
    const auto found = std::ranges::find(kKeyNames, lower);
    if (found == kKeyNames.end()) return std::nullopt;
    return static_cast<Key>(found - kKeyNames.begin());
}

namespace Input {
void QueuePointerDown(Vec2 screen) {
    State().queue.emplace_back([screen] {
        State().pointerWentDown = true;
        State().pointer.Down(screen);
    });
}

void QueuePointerMove(Vec2 screen) {
    State().queue.emplace_back([screen] { State().pointer.Move(screen); });
}

void QueuePointerUp(Vec2 screen) {
    State().queue.emplace_back([screen] {
        State().pointerWentUp = true;
        State().pointer.Up(screen);
    });
}

void QueueWheel(float notches) {
    State().queue.emplace_back([notches] { State().pointer.Wheel(notches); });
}

void QueueKey(Key key, bool down) {
    State().queue.emplace_back([key, down] {
        // The held bit follows the latest event, but the down bit is only ever set here. A key
        // pressed and released between two dispatches thus still reads as gone down, though not as
        // held.
        State().keysHeld[Bit(key)] = down;
        if (down) State().keysDown.set(Bit(key));
    });
}

void QueueText(std::string_view utf8) {
    // The text is copied, since the caller's view may be gone by the time Dispatch runs this.
    State().queue.emplace_back([text = std::string(utf8)] { State().typed += text; });
}

bool PointerWentDown() {
    return State().pointerWentDown;
}
bool PointerWentUp() {
    return State().pointerWentUp;
}
bool IsPointerHeld() {
    return State().pointer.IsHeld();
}
Vec2 PointerScreen() {
    return State().pointer.Position();
}
Vec2 PointerWorld() {
    return Screen::ScreenToWorld(PointerScreen());
}
bool KeyWentDown(Key key) {
    return State().keysDown[Bit(key)];
}
bool IsKeyHeld(Key key) {
    return State().keysHeld[Bit(key)];
}
const std::string& TypedText() {
    return State().typed;
}
Node* Selected() {
    return State().pointer.selected;
}
void Select(Node* node) {
    State().pointer.selected = node;
}
void SetBackgroundHandler(Component* handler) {
    State().pointer.background = handler;
}
void CancelPress() {
    State().pointer.Cancel();
}

// Claims a press: whoever asks after this, until the key goes down again, hears that it did not.
// IsKeyHeld is not affected.
bool TakeKey(Key key) {
    const bool wentDown = KeyWentDown(key);
    State().keysDown.reset(Bit(key));
    return wentDown;
}

std::vector<Node*> HitTest(Vec2 world) {
    constexpr float kPointSize = 1e-3f;
    // A finger meets what a player sees, with the poses that undrawn frames left waiting.
    Looks::Settle();
    DrawList list;
    std::vector<Node*> hits;
    // The tiny square around the point only gathers candidates; the test in each node's own space
    // decides.
    for (const auto& item : list.Collect(Rect::Around(world, Vec2(kPointSize)), DrawList::Content::TouchTargets)) {
        Node& node = *item.node;
        // A node scaled to nothing has a determinant of 0 and no inverse, so it is ruled out
        // before WorldToLocal is asked.
        if (node.ToWorld().Determinant() != 0 && node.LocalRect().Contains(node.WorldToLocal(world))) {
            hits.push_back(&node);
        }
    }
    // The item collected last comes first in the answer.
    std::ranges::reverse(hits);
    return hits;
}

void Dispatch() {
    InputState& state = State();
    // The marks of the last dispatch are cleared before the events run, so that they tell only of
    // this batch. `keysHeld` is left alone because a key can stay down over many frames.
    state.pointerWentDown = state.pointerWentUp = false;
    state.keysDown.reset();
    state.typed.clear();
    // The queue is emptied before the first event runs. Input queued by a handler waits for the
    // next Dispatch and cannot grow the list being walked.
    for (const auto& event : std::exchange(state.queue, {})) event();
    // Called even when no event came, after the whole batch has brought the pointer up to date.
    state.pointer.ContinueDrag();
}
}  // namespace Input
