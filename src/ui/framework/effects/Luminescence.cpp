/*
 * Moves the glow of all images below the node from 0 to 1 or back, a step each frame, with one
 * routine at a time.
 */
#include "ui/framework/effects/Luminescence.h"

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(Luminescence);

void Luminescence::PlayEffect(float duration, PlayType playType) {
    Rerun(Glow(duration, playType), "Luminescence");
}

Luminescence* Luminescence::SetMaterialProgress(float progress) {
    for (Image* image : GetNode()->GetComponentsInChildren<Image>()) image->SetGlow(progress);
    return this;
}

Routine Luminescence::Glow(float duration, PlayType playType) {
    const float from = playType == PlayType::play ? 0 : 1;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        SetMaterialProgress(Lerp(from, 1 - from, elapsed / duration));
        co_await NextFrame();
    }
    // The loop stops short of the end value, so it is set here. With a duration of 0 the loop, and
    // its division, is skipped altogether.
    SetMaterialProgress(1 - from);
}
