// An eye that turns towards what it looks at, its pupil drifting to the side it faces.
#pragma once

#include "engine/scene/Component.h"

class EyeTrack final : public Component {
public:
    void SetTrace(Node* target) { lookTransform = target; }
    // Runs until every routine is killed at the end of the story.
    void StartTrace();

    Ref<Node> focusTransform;
    Ref<Node> lookTransform;
    // How far the pupil leaves the middle, in pixels.
    float focusStrength = 0;
    // How quickly the eye follows, as a share a second.
    float followStrength = 0;

protected:
    void Bind(Binder& bind) override;

private:
    Routine startLook();
};
