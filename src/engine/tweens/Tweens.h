// Makes tweens. They run on scaled time, on inactive nodes too, side by side on one target, and die with their target.
#pragma once

#include "engine/base/Color.h"
#include "engine/tweens/Tween.h"

class Graphic;
class Node;
class Object;

namespace Tweens {
// In world units.
Tween Move(Node* node, Vec2 to, float seconds);
Tween MoveX(Node* node, float to, float seconds);
Tween MoveY(Node* node, float to, float seconds);
Tween LocalMove(Node* node, Vec2 to, float seconds);
Tween LocalMoveX(Node* node, float to, float seconds);
Tween LocalMoveY(Node* node, float to, float seconds);
Tween AnchorMove(Node* node, Vec2 to, float seconds);
Tween AnchorMoveX(Node* node, float to, float seconds);
Tween AnchorMoveY(Node* node, float to, float seconds);

// An even move with `jumps` arcs of that height on top.
Tween Jump(Node* node, Vec2 to, float height, int jumps, float seconds);
Tween LocalJump(Node* node, Vec2 to, float height, int jumps, float seconds);
Tween AnchorJump(Node* node, Vec2 to, float height, int jumps, float seconds);

Tween Scale(Node* node, Vec2 to, float seconds);
inline Tween Scale(Node* node, float to, float seconds) {
    return Scale(node, Vec2(to), seconds);
}
Tween SizeDelta(Node* node, Vec2 to, float seconds);
// To this local angle, which may lie several turns away.
Tween Rotate(Node* node, float degrees, float seconds);

// Swings about the starting scale `vibrato` times a second, dying away; `elasticity` is how far it swings back.
// A punch that interrupts another takes over its starting scale, so that quick punches never add up.
Tween PunchScale(Node* node, Vec2 amount, float seconds, int vibrato = 10, float elasticity = 1);
// The share of its amount that such a punch adds at eased progress t, for one who works out its look from its time.
float PunchShare(float t, float seconds, int vibrato = 10, float elasticity = 1);

Tween Tint(Graphic* graphic, Color to, float seconds);
Tween Fade(Graphic* graphic, float alpha, float seconds);
// The alpha of the whole subtree.
Tween Fade(Node* node, float alpha, float seconds);

// Anything else. The target only lends its lifetime and its name for Kill; it may be null.
Tween Value(const Object* target, float from, float to, float seconds, std::function<void(float)> set);
// A count that rolls up or down, exact at both ends however large.
Tween Count(const Object* target, std::uint64_t from, std::uint64_t to, float seconds,
            std::function<void(std::uint64_t)> set);

// A look worked out from its own time: `set` takes the seconds it has played, exactly `seconds` at its end. Several
// looks of one thing that begin together can be one such tween, stepped once, in place of one tween each.
Tween Age(const Object* target, float seconds, std::function<void(double)> set);
// The progress, before its ease, that a one-pass tween of `duration` shows `seconds` after it began, as its steps
// reckon it: for the parts of such a look, which then match the tweens they stand for.
float ShareAt(double seconds, float duration);

// These reach the playing tweens made with exactly this target: a node's are apart from its graphic's.
void Kill(const Object* target);
void Pause(const Object* target);
bool IsTweening(const Object* target);

int PlayingCount();
// The seconds that tweens have played since the engine began: what a tween made at one moment has played at another
// is the difference, and the same as its own sum (the steps' seconds add up exactly in a double for far longer than
// any run).
double Clock();
void Step();
}  // namespace Tweens
