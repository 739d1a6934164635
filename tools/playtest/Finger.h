// Gestures, made of the same events that the window sends. Points are screen pixels.
#pragma once

#include "engine/input/Input.h"

class Session;

namespace Finger {

void Tap(Session& session, Vec2 point);
void Hold(Session& session, Vec2 point, double seconds);
// Comes to rest before it lets go, so that nothing coasts.
void Drag(Session& session, Vec2 from, Vec2 to);
// A drag in three parts, so that other lines can run while the finger is down.
void Down(Session& session, Vec2 point);
void Slide(Session& session, Vec2 to);
void Up(Session& session);
bool IsDown();
// A game that launches has felt no finger.
void Forget();
void Press(Session& session, Key key);

}  // namespace Finger
