/*
 * Binding fails for a graphic that its node does not hold; visibility needs both an active node
 * and overlapping bounds.
 */
#include "engine/render/Graphic.h"

#include "engine/camera/Camera.h"
#include "engine/scene/Binder.h"

void Graphic::Bind(Binder& bind) {
    if (GetNode()->GetGraphic() != this) bind.Fail("a node can hold only one graphic");
    bind.Value("color", color);
}

bool Graphic::IsVisible() const {
    return ActiveInHierarchy() && WorldBounds().Overlaps(Screen::View());
}
