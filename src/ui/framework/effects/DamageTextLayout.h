// Lays out the damage numbers of one battle display so that they read however fast the hits come. Each new number
// takes, of a few places drawn at random in the display's area, the one least covered by the numbers still showing;
// and once more are showing than the area holds, the oldest fade out early. No number is left out or merged: each hit
// still shows its own, only for less long in a crowd.
#pragma once

#include <utility>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/scene/Node.h"

class Text;

class DamageTextLayout final {
public:
    // Numbers stand wholly inside `area`, a node whose rectangle it is, also once they have risen by `rise` pixels.
    void Place(Text& label, const Node& area, float rise);

private:
    struct Shown {
        Ref<Text> label;
        // Where it was placed, which it leaves when its pool takes it back.
        Ref<Node> parent;
        bool isMakingWay;
    };

    // How much of `rect` the numbers showing hide, each counted by how clearly it shows: of those in `covering`.
    float Cover(const Rect& rect) const;
    void Forget(const Node& reused);

    std::vector<Shown> shown;
    // The bounds and alpha of each shown, gathered once for all the candidates of a place; kept for its memory.
    std::vector<std::pair<Rect, float>> covering;
    // Its own, so that where a number stands never changes how the fight goes.
    RandomSource places;
};
