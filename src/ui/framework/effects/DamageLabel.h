// The numbers that pop up over a fight, rise, fade and go back to the UI pool.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/tweens/Tween.h"

class Graphic;
class Node;
class PoppedLook;
class Text;

namespace DamageLabel {

// A white label at the origin of `parent`, as its last child.
Text* SpawnPlain(Node* parent, std::string_view text);
// In the colour of the element; a critical hit of the normal element burns red to gold.
Text* Spawn(Node* parent, std::string_view text, std::string_view elementalKey, bool isCritical);
// The sign of a dodge.
Graphic* SpawnMiss(Node* parent);
// A word rather than a number, in its own look, with its gradient on.
Text* SpawnWord(Node* parent, std::string_view text);

// What a popped label shows while it floats: its rise, its pop and its fade, worked out from its age.
struct Popped {
    // Its one tween, which takes the label back to the pool at the end of the rise: it plays while the number shows.
    Tween tween;
    std::shared_ptr<PoppedLook> look;
};

// Sends a placed label on its way: it pops to `scale`, more for a critical hit, and floats for a second. Its looks are
// one tween, only seen, so through frames not drawn they leave the label as it stands (see Tween::SetLook).
Popped Pop(Graphic* label, float scale, bool isCritical, float rise);
// It fades out from how clearly it shows now, over `seconds`, while its rise goes on.
void MakeWay(const Popped& popped, float seconds, Ease ease);

// While nothing draws a number costs only a record, until someone draws the screen or reads it as a player does
// (Looks::OweSight): then it takes its label from the pool, where and as that label would stand. `standIn` is an
// inactive label under the number's parent, made by StandIn, which is posed and given the text as a label spawned for
// the number would be, so that a layout can measure and place it; where it is placed, MoveUnseen tells the record.
Popped PopUnseen(Text& standIn, std::string_view text, std::string_view elementalKey, bool isCritical,
                 Vec2 localPosition, float scale, float rise);
void MoveUnseen(const Popped& popped, const Node& placed);
Text* StandIn(Node* parent);
// Only the rise, in local units, and the fade.
void Float(Graphic* label, float rise, float seconds);

// What the tweens of a popped label make of it that many seconds after its pop, worked out from its own time for one
// who may not read its node while nothing draws: the share of its rise behind it, and how clearly it shows.
float RiseAt(double seconds);
float AlphaAt(double seconds);
// Its scale over its scale at rest, which its pop swings about.
float GrowthAt(double seconds, float restScale, bool isCritical);

}  // namespace DamageLabel
