// The one place where the lower layers are handed their ways up.
#pragma once

namespace Wiring {

// Connects the current engine's bus receivers, core links, data hooks and collision layers.
void Connect();

}  // namespace Wiring
