// The white fade that covers every start and end of a side mode, so that the game restarts unseen.
#pragma once

#include <functional>

namespace ModeFade {

// `onCovered` runs once the screen is white, `onUncovering` as it clears.
void Play(std::function<void()> onCovered, std::function<void()> onUncovering = {});

}  // namespace ModeFade
