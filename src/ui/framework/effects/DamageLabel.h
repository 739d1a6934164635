// The numbers that pop up over a fight, rise, fade and go back to the UI pool.
#pragma once

#include <string_view>

class Graphic;
class Node;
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

// Sends a placed label on its way: it pops to `scale`, more for a critical hit, and floats for a second. Its tweens are
// only seen, so through frames not drawn they leave the label as it stands (see Tween::SetLook).
void Pop(Graphic* label, float scale, bool isCritical, float rise);
// Only the rise, in local units, and the fade.
void Float(Graphic* label, float rise, float seconds);

// What the tweens of a popped label make of it that many seconds after its pop, worked out from its own time for one
// who may not read its node while nothing draws: the share of its rise behind it, and how clearly it shows.
float RiseAt(double seconds);
float AlphaAt(double seconds);

}  // namespace DamageLabel
