// The numbers that pop up over a fight, rise, fade and go back to the UI pool.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"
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
// Only the rise, in local units, and the fade.
void Float(Graphic* label, float rise, float seconds);
// It fades out from how clearly it showed `secondsAgo` (on the tweens' clock), over `seconds`, while its rise goes on.
void MakeWay(const Popped& popped, float seconds, Ease ease, double secondsAgo = 0);

// While nothing draws, a number costs only a record of what its label would show, until someone draws the screen or
// reads it as a player does: then those still showing take their labels (Show), are placed as they would have been at
// their moment, and are taken to their age (CatchUp).
struct Unseen {
    Ref<Node> parent;
    std::string text;
    std::string elementalKey;
    bool isCritical = false;
    Vec2 localPosition{};
    float scale = 1;
    float rise = 0;
    // When it popped: on the game's clock, and on the tweens' (Tweens::Clock).
    double poppedAt = 0;
    double clockAtPop = 0;
    // Whether its text has been laid out for a check of the labels, which reports its faults.
    bool isChecked = false;
};
Unseen Record(Node* parent, std::string_view text, std::string_view elementalKey, bool isCritical, Vec2 localPosition,
              float scale, float rise);
// The seconds its look has played by now; it is over once its rise would have ended.
double Played(const Unseen& number);
bool IsOver(const Unseen& number);
// Its label, spawned and popped at rest where it popped.
std::pair<Text*, Popped> Show(const Unseen& number);
void CatchUp(const Popped& popped, double played);
// An inactive label under `parent`, to lay out the text of a number that has none yet.
Text* StandIn(Node* parent);

// What the tweens of a popped label make of it that many seconds after its pop, worked out from its own time for one
// who may not read its node while nothing draws: the share of its rise behind it, and how clearly it shows.
float RiseAt(double seconds);
float AlphaAt(double seconds);
// Its scale over its scale at rest, which its pop swings about.
float GrowthAt(double seconds, float restScale, bool isCritical);

}  // namespace DamageLabel
