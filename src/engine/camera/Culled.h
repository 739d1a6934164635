// Leaves a large subtree undrawn while it is out of the camera's sight, which spares drawing and touch the walk over
// it. XML: reach="left bottom right top", how far from the node's position anything below it may show.
#pragma once

#include "engine/scene/Node.h"

class Culled final : public Component {
private:
    void Bind(Binder& bind) override;
    void LateUpdate() override;

    Insets reach{};
    // The node's pose mark, when no one else keeps it: set by any move of the node or of one above it, so that a
    // frame in which neither it nor the view moved reads neither the node's pose nor its bounds.
    bool moved = true;
    Rect lastView{};
    bool lastSeen = false;
};
