// Lays out the damage numbers of one battle display so that they read however fast the hits come. Each new number
// takes, of a few places drawn at random in the display's area, the one least covered by the numbers still showing;
// and once more are showing than the area holds, the oldest fade out early. No number is left out or merged: each hit
// still shows its own, only for less long in a crowd.
// Where a number showing stands and how clearly is worked out from its own time and the place it was given, not read
// from its node: its rise and fade are only looks, which frames nobody draws leave unwritten.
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
    // The label has just popped (DamageLabel::Pop).
    void Place(Text& label, const Node& area, float rise);

private:
    struct Shown {
        Ref<Text> label;
        // Where it was placed, which it leaves when its pool takes it back.
        Ref<Node> parent;
        // Its bounds at rest where it was placed, how far up its whole rise takes it, in world units, and when it
        // popped, on the game's clock.
        Rect placed;
        float risen;
        double poppedAt;
        // Once it makes way: since when, and how clearly it showed then.
        double madeWayAt;
        float alphaAtMakingWay;
        bool isMakingWay;

        Rect BoundsAt(double now) const;
        float AlphaAt(double now) const;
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
