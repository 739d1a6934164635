// The flight of an icon: straight or curved, to a point or after a moving node.
#pragma once

#include "core/Method.h"
#include "engine/scene/Node.h"

// Where a curve's control point lies: anywhere around the start, toward the target, or away from it.
enum class eBezierDirection { Random = 0, Target = 1, InverseTarget = 2 };

class UIParticleMover : public Component {
public:
    static Vec2 GetBezierCurvePosition(eBezierDirection direction, Vec2 start, Vec2 target, float bezierSize);

protected:
    // Points are in the world.
    struct Flight {
        Vec2 startPosition{};
        Vec2 targetPosition{};
        // Takes the place of the target point while following.
        Ref<Node> targetTrans;
        bool isFollow = false;
        float moveTime = 0;
        float startScale = 0.5f;
        // Exactly 1 keeps the start scale all the way.
        float lastScale = 0.5f;
        bool isBezier = false;
        eBezierDirection bezierDirection = eBezierDirection::Random;
        float bezierSize = 3;
        float acceleration = 0;
        bool isLockRotation = false;
    };

    // A followed node that is destroyed ends the flight where it is.
    Routine Move(Flight flight, Method::FunctionVoid onArrival);
};
