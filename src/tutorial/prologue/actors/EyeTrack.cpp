/*
 * Each frame turns the eye by a share of the angle still left and moves the pupil by the same
 * share towards focusStrength on the eye's own x axis. Without a target the loop idles and the
 * last pose stays, so SetTrace may change or clear the target at any time.
 */
#include "tutorial/prologue/actors/EyeTrack.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(EyeTrack);

void EyeTrack::Bind(Binder& bind) {
    bind.Field("focusTransform", focusTransform);
    bind.Value("focusStrength", focusStrength);
    bind.Value("followStrength", followStrength);
}

void EyeTrack::StartTrace() {
    Rerun(startLook(), "Look");
}

Routine EyeTrack::startLook() {
    constexpr float kDegreesPerRadian = 57.29578f;
    for (;;) {
        if (lookTransform) {
            Node* eye = GetNode();
            const Vec2 to = lookTransform->Position() - eye->Position();
            const float target = std::atan2(to.y, to.x) * kDegreesPerRadian;
            // A followStrength of 6 and a frame of 0.05 seconds give 0.3; the cap keeps a long
            // frame from overshooting.
            const float share = std::min(1.0f, followStrength * Time::DeltaTime());
            // The short way round.
            const float turn = std::remainder(target - eye->Rotation(), 360.0f);
            // From -170 to a target of 170 the difference of 340 becomes -20, a small turn across
            // the half circle.
            eye->SetRotation(eye->Rotation() + turn * share);
            const Vec2 pupil = focusTransform->LocalPosition();
            focusTransform->SetLocalPosition(pupil + (Vec2(focusStrength, 0) - pupil) * std::clamp(share, 0.0f, 1.0f));
        }
        co_await NextFrame();
    }
}
