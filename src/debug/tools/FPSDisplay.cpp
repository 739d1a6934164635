/*
 * A routine notes the frame count and the real time, waits, and shows how many frames passed per
 * real second, over and over.
 */
#include "debug/tools/FPSDisplay.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(FPSDisplay);

void FPSDisplay::Bind(Binder& bind) {
    bind.Self(TextFrame);
    bind.Value("frequency", frequency);
    if (frequency <= 0) bind.Fail("a frame-rate label must wait a positive time between readings");
}

void FPSDisplay::Start() {
    Run(CorCount());
}

Routine FPSDisplay::CorCount() {
    while (true) {
        const std::int64_t frames = Time::FrameCount();
        const double since = Time::Unscaled();
        co_await Seconds(frequency);
        const double seconds = Time::Unscaled() - since;
        // Guards the division below; the next round takes both starting values afresh. Thirty
        // frames in half a second read as 60.
        if (seconds <= 0) continue;
        framesPerSec = static_cast<int>(std::lround(static_cast<double>(Time::FrameCount() - frames) / seconds));
        TextFrame->SetText(fmt::format("FPS : {}", framesPerSec));
    }
}
