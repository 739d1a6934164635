// Gestures, made of the same events that the window sends. Points are screen pixels.
#pragma once

#include "engine/input/Input.h"

class Session;

namespace Finger {

void Tap(Session& session, Vec2 point);
void Hold(Session& session, Vec2 point, double seconds);
// Comes to rest before it lets go, so that nothing coasts.
void Drag(Session& session, Vec2 from, Vec2 to);
void Press(Session& session, Key key);

}  // namespace Finger
