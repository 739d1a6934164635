// What a popped damage number shows while it floats: its pop, fade and rise, worked out from its age as the three
// tweens they stand for would leave it, so that one tween steps it (see DamageLabel::Pop). A number popped while
// nothing draws is only a record of what it shows until someone draws the screen or reads it as a player does: it then
// takes its label from the pool and stands where and as that label would.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Graphic.h"
#include "engine/tweens/Ease.h"

// How a popped number moves, for its look and for whoever works out where it stands from its time.
namespace PopMotion {
inline constexpr float kCriticalScale = 1.75f;
inline constexpr float kPunch = 0.1f;
inline constexpr float kCriticalPunch = 0.5f;
inline constexpr float kPunchSeconds = 0.5f;
inline constexpr int kPunchVibrato = 8;
inline constexpr Ease kPunchEase = Ease::OutExpo;
inline constexpr float kRiseSeconds = 1;
inline constexpr Ease kRiseEase = Ease::OutExpo;
inline constexpr float kFadeSeconds = 0.99f;
inline constexpr Ease kFadeEase = Ease::InQuart;
}  // namespace PopMotion

class PoppedLook final {
public:
    PoppedLook(Graphic& label, float punch, float rise);

    // At its first step, as a tween reads where its target starts.
    void Begin();
    void ShowAt(double age);
    // It fades out from how clearly it shows at `age`, over `seconds`, while its rise goes on.
    void MakeWay(double age, float seconds, Ease ease);
    // At the end of its rise its label goes back to the pool.
    void End();

private:
    // A fade to nothing from `from`, as a tween writes it: its end exactly.
    static float Faded(float from, float share) { return share == 1 ? 0 : Lerp(from, 0.0f, share); }

    float AlphaAt(double age) const;

    Graphic* label;
    float punch;
    float rise;
    bool hasBegun = false;
    float startY = 0;
    Vec2 startScale{1};
    float startAlpha = 1;
    bool isMakingWay = false;
    double madeWayAt = 0;
    float alphaAtMakingWay = 0;
    float madeWaySeconds = 0;
    Ease madeWayEase = Ease::Unset;
};
