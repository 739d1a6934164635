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
#include "ui/framework/effects/DamageLabel.h"

class Text;

class DamageTextLayout final {
public:
    // When a number is placed: on the game's clock, and how long ago that was on the tweens' (Tweens::Clock).
    struct Moment {
        double now = 0;
        double secondsAgo = 0;
    };

    // Numbers stand wholly inside `area`, a node whose rectangle it is, also once they have risen by `rise` pixels.
    // The label has just popped (DamageLabel::Pop), which gave `popped`: it is placed now. A number that waited unseen
    // is placed at the moment it popped, among the numbers placed before it that still show.
    void Place(Text& label, const DamageLabel::Popped& popped, const Node& area, float rise, bool isCritical);
    void Place(Text& label, const DamageLabel::Popped& popped, const Node& area, float rise, bool isCritical,
               Moment moment);

private:
    struct Shown {
        // It shows while its tween plays, and while its parent, where it was placed, is on.
        DamageLabel::Popped popped;
        Ref<Node> parent;
        // Its bounds at rest where it was placed, how far up its whole rise takes it, in world units, and when it
        // popped, on the game's clock.
        Rect placed;
        // From where it stands to the middle of its bounds, which its pop scales, at rest.
        Vec2 offset;
        float restScale;
        bool isCritical;
        float risen;
        double poppedAt;
        // Once it makes way: since when, and how clearly it showed then.
        double madeWayAt;
        float alphaAtMakingWay;
        bool isMakingWay;

        Rect BoundsAt(double now) const;
        float AlphaAt(double now) const;
    };

    // How much of `rect` the numbers showing hide, each counted by how clearly it shows: of those in `visible`. The
    // count stops once it reaches `enough`.
    float Cover(const Rect& rect, float enough) const;
    void Forget();

    std::vector<Shown> shown;
    // The bounds and alpha of each shown, gathered once for all the candidates of a place; kept for its memory. The
    // bounds of one that has made way and faded out are left empty: nothing asks for them.
    std::vector<std::pair<Rect, float>> covering;
    // Of those, the ones that still show, in the same order: most of a crowd has made way, and hides nothing.
    std::vector<std::pair<Rect, float>> visible;
    // Its own, so that where a number stands never changes how the fight goes.
    RandomSource places;
};
