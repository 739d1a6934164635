// The flames around the day's dice bonus, on the lobby and in the dice popup: none up to 2, small from 3, big from 5.
#pragma once

#include "engine/scene/Ref.h"

class Node;

namespace DiceFire {

// Puts out the fire of `fire`, if any, and lights the one that `diceNumber` earns under `frame`.
void Show(Ref<Node>& fire, Node* frame, int diceNumber);

}  // namespace DiceFire
