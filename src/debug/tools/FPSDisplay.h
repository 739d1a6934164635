// A frame-rate label for developer scenes: it counts the frames drawn against real time, so that a scene running at
// another time scale still reads true.
#pragma once

#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class Text;

class FPSDisplay final : public Component {
public:
    int FramesPerSec() const { return framesPerSec; }

    // Seconds of game time between two readings.
    float frequency = 0.5f;

private:
    void Bind(Binder& bind) override;
    void Start() override;
    Routine CorCount();

    Ref<Text> TextFrame;
    int framesPerSec = 0;
};
