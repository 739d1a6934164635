// What rests out of the frame's walk while no frame is drawn (see Component::Rest), keeping its time by the walks that
// pass it: it takes the steps it missed before the time scale changes their length, and goes back into the walk when
// the looks are settled for sight, as when frames are drawn again.
#pragma once

class Component;

namespace Resting {
// Catches the component up, if it still rests, and puts it back into the walk; one that did so itself finds nothing to
// do.
using Rouse = void (*)(Component&);

void Join(Component& component, Rouse rouse);
// Every component that joined is roused.
void RouseAll();
}  // namespace Resting
