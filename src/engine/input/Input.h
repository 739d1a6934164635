// The pointer and the keyboard. The window or playtest queues raw events; the engine hands them out each frame.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

class Component;
class Node;

enum class Key {
    Escape,  // The back key.
    Enter,
    Backspace,
    Delete,
    Tab,
    BackQuote,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    Shift,
    Control,
    Digit1,
    Digit2,
};

// The enumerator's name in any case; "back" is Escape.
std::optional<Key> KeyNamed(std::string_view name);
// In the order of the enumeration.
std::span<const std::string_view> KeyNames();

namespace Input {
// --- Feeding. Points are screen pixels from the bottom left. ---
void QueuePointerDown(Vec2 screen);
void QueuePointerMove(Vec2 screen);
void QueuePointerUp(Vec2 screen);
void QueueWheel(float notches);
void QueueKey(Key key, bool down);
void QueueText(std::string_view utf8);

// --- This frame, whatever lies under the pointer. ---
bool PointerWentDown();
bool PointerWentUp();
bool IsPointerHeld();
Vec2 PointerScreen();
Vec2 PointerWorld();

bool KeyWentDown(Key key);
bool IsKeyHeld(Key key);
// As KeyWentDown, but nobody asking later in the frame sees the key.
bool TakeKey(Key key);
const std::string& TypedText();

// The touch targets at a world point, topmost first.
std::vector<Node*> HitTest(Vec2 world);
inline bool IsPointerOverUI() {
    return !HitTest(PointerWorld()).empty();
}

// The node that took the last press.
Node* Selected();
void Select(Node* node);

// An IDragHandler for drags and wheel turns that nothing claims and no screen canvas covers.
void SetBackgroundHandler(Component* handler);
// Ends the press or drag under way, without a click or a drop.
void CancelPress();

void Dispatch();
}  // namespace Input
