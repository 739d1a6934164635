#include "ui/framework/effects/DamageTextLayout.h"

#include <limits>

#include "engine/base/Time.h"
#include "engine/ui/Text.h"
#include "ui/framework/effects/DamageLabel.h"

namespace {

// Enough that a free place is almost always among them while the area has one.
constexpr int kCandidates = 12;
// More than this many at once cannot all be read; the oldest make way.
constexpr std::size_t kMostShown = 10;
constexpr float kMakeWaySeconds = 0.12f;
// A fade's curve when none is chosen.
constexpr Ease kMakeWayEase = Ease::Unset;
// Of the smaller of two numbers, the share that one may hide of the other.
constexpr float kHiddenShare = 0.25f;

float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

}  // namespace

void DamageTextLayout::Place(Text& label, const DamageLabel::Popped& popped, const Node& area, float rise,
                             bool isCritical) {
    Place(label, popped, area, rise, isCritical, {Time::Now(), 0});
}

void DamageTextLayout::Place(Text& label, const DamageLabel::Popped& popped, const Node& area, float rise,
                             bool isCritical, Moment moment) {
    Node& node = *label.GetNode();
    Forget();
    const double now = moment.now;
    // Its extent at rest, measured where it stands now: its look has not started yet.
    const Rect bounds = label.WorldBounds();
    const Vec2 offset = node.Position() - bounds.Center();
    const Vec2 half = bounds.Size() * 0.5f;
    const float risen = (node.Parent()->LocalToWorld({0, rise}) - node.Parent()->LocalToWorld({0, 0})).y;
    const Rect room = area.WorldRect();
    const Rect centres{room.min + half, glm::max(room.min + half, room.max - half - Vec2(0, risen))};

    // Where the numbers showing stand, and how clearly, which no candidate changes.
    covering.clear();
    visible.clear();
    for (const Shown& other : shown) {
        const float alpha = other.AlphaAt(now);
        // One faded out counts for nothing in a cover, and is asked for its bounds only while it has not made way.
        const bool isAsked = alpha > 0 || !other.isMakingWay;
        covering.push_back({isAsked ? other.BoundsAt(now) : Rect{}, alpha});
        if (alpha > 0) visible.push_back(covering.back());
    }
    Vec2 best = centres.Center();
    float bestCover = std::numeric_limits<float>::max();
    for (int i = 0; i < kCandidates && bestCover > 0; ++i) {
        const Vec2 centre(places.Range(centres.min.x, centres.max.x), places.Range(centres.min.y, centres.max.y));
        const float cover = Cover(Rect::Around(centre, bounds.Size()), bestCover);
        if (cover < bestCover) {
            bestCover = cover;
            best = centre;
        }
    }
    node.SetPosition(best + offset);

    // With no free place left, the numbers that the new one hides make way for it, as do the oldest in a crowd. One
    // placed late may make way for a later one: its look shows that from the moment it did.
    const Rect placed = Rect::Around(best, bounds.Size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Shown& other = shown[i];
        if (other.isMakingWay) continue;
        const Rect& otherBounds = covering[i].first;
        const float hidden = Area(placed.Intersection(otherBounds));
        const bool isHidden = hidden > kHiddenShare * std::min(Area(placed), Area(otherBounds));
        if (isHidden || shown.size() - i >= kMostShown) {
            other.isMakingWay = true;
            other.madeWayAt = now;
            other.alphaAtMakingWay = covering[i].second;
            // Its rise goes on, and takes it back to the pool at its usual time.
            DamageLabel::MakeWay(other.popped, kMakeWaySeconds, kMakeWayEase, moment.secondsAgo);
        }
    }
    shown.push_back(
        {popped, Ref(node.Parent()), placed, offset, node.LocalScale().y, isCritical, risen, now, 0, 0, false});
}

Rect DamageTextLayout::Shown::BoundsAt(double now) const {
    const double age = now - poppedAt;
    const float growth = DamageLabel::GrowthAt(age, restScale, isCritical);
    const Vec2 pivot = placed.Center() + offset + Vec2{0, risen * DamageLabel::RiseAt(age)};
    return Rect::Around(pivot - offset * growth, placed.Size() * growth);
}

float DamageTextLayout::Shown::AlphaAt(double now) const {
    if (!isMakingWay) return DamageLabel::AlphaAt(now - poppedAt);
    const auto share = static_cast<float>(std::clamp((now - madeWayAt) / kMakeWaySeconds, 0.0, 1.0));
    return alphaAtMakingWay * (1 - Evaluate(kMakeWayEase, share));
}

float DamageTextLayout::Cover(const Rect& rect, float enough) const {
    float cover = 0;
    for (const auto& [bounds, alpha] : visible) {
        cover += Area(rect.Intersection(bounds)) * alpha;
        // The sum only grows: past the best place's, this one has lost.
        if (cover >= enough) break;
    }
    return cover;
}

// A number whose rise has ended has gone back to its pool, and may already stand for another hit, elsewhere or here.
void DamageTextLayout::Forget() {
    std::erase_if(shown, [](const Shown& entry) {
        return !entry.popped.tween.IsPlaying() || !entry.parent || !entry.parent->ActiveInHierarchy();
    });
}
