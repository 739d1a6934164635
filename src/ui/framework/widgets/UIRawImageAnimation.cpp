/*
 * Loops through a list of sprites for as long as the component is enabled.
 */
#include "ui/framework/widgets/UIRawImageAnimation.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(UIRawImageAnimation);

void UIRawImageAnimation::Bind(Binder& bind) {
    bind.Self(RawImage);
    bind.Value("frames", frames);
    bind.Value("intervalSecond", intervalSecond);
    // Refused here because Flip reads the first frame and takes a remainder by the number of
    // frames.
    if (frames.empty()) bind.Fail("a flip-book needs frames");
}

Routine UIRawImageAnimation::Flip() {
    for (std::size_t index = 0;; index = (index + 1) % frames.size()) {
        RawImage->SetSprite(frames[index]);
        co_await Seconds(intervalSecond);
    }
}
