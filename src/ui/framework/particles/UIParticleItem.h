// A flying reward icon. UIParticleManager spawns it, builder steps shape its flight, and OnBuild starts it.
//
// A reward may ride on an icon: its arrival action runs exactly once, even if the icon is dropped for being off
// screen, hidden with its screen or taken back by its pool.
#pragma once

#include "core/pools/SpawnManager.h"
#include "ui/framework/particles/UIParticleMover.h"

// Where an icon without a given start begins. The eight directions name the way it flies.
enum class eUIParticleDirection {
    None = 0,
    Circle = 1,
    SquareVertex = 2,
    Up = 3,
    Down = 4,
    Left = 5,
    Right = 6,
    UpLeft = 7,
    UpRight = 8,
    DownLeft = 9,
    DownRight = 10,
};

class UIParticleItem : public UIParticleMover {
public:
    // Forgets the last use. In performance mode an icon that nobody would see is dropped instead of flown.
    void Reset(Pool* home, Vec2 targetPosition, bool performanceMode);
    void SetStartPosition(Vec2 position);
    // `range` is in viewport units.
    void SetDirection(eUIParticleDirection direction, float range);

    void OnBuild();
    // Ends the flight, if there is one, here and now.
    void Drop();

protected:
    static constexpr Vec2 kRandomPositionSize{0.07f};

    // The kind's part of the start; it ends in OnMove.
    virtual void OnEnter() { OnMove(); }
    void OnMove();
    void OnDisable() override;

    Flight flight;
    float speed = 1;
    Vec2 startRandomViewPortSize = kRandomPositionSize;
    Method::FunctionVoid endAction;
    Method::FunctionVoid endComplete;

private:
    enum class Ending { Arrived, Dropped };

    Vec2 ChooseViewportStart(Vec2 target) const;
    void End(Ending ending);

    Ref<Pool> pool;
    eUIParticleDirection directionType = eUIParticleDirection::None;
    float startViewPortRange = 0;
    bool isPerformanceMode = false;
    bool isUnderWay = false;
};

// The builder steps. Each answers the icon as its own kind, so they mix freely with the kind's setters.
template <class Kind>
class UIParticleItemExtention : public UIParticleItem {
public:
    // In viewport units a second.
    Kind* SetSpeed(float value) { return Store(speed, value); }
    // A curve takes twice as long.
    Kind* SetBezier(bool isBezier, eBezierDirection direction, float size = 3) {
        flight.bezierDirection = direction;
        flight.bezierSize = size;
        return Store(flight.isBezier, isBezier);
    }
    Kind* SetFollow(Node* target, bool isFollow = true) {
        flight.targetTrans = target;
        return Store(flight.isFollow, isFollow && target);
    }
    Kind* SetStartScale(float scale) { return Store(flight.startScale, scale); }
    Kind* SetLastScale(float scale) { return Store(flight.lastScale, scale); }
    // The arrival action; a burst passes `isAction` for its first icon only.
    Kind* SetEndEvent(Method::FunctionVoid action, bool isAction = true) {
        return Store(endAction, isAction ? std::move(action) : nullptr);
    }
    // Runs after the arrival action, but not for an icon that is dropped or taken back.
    Kind* SetComplete(Method::FunctionVoid action) { return Store(endComplete, std::move(action)); }
    Kind* SetParent(Node* parent) {
        GetNode()->SetParent(parent);
        GetNode()->ResetPose();
        return Self();
    }
    Kind* SetStartRandomViewPortSize(Vec2 size) { return Store(startRandomViewPortSize, size); }
    // Points the icon's +x along its flight.
    Kind* SetLockRotation(bool isLocked) { return Store(flight.isLockRotation, isLocked); }
    Kind* SetAcceleration(float value) { return Store(flight.acceleration, value); }
    Kind* SetSortingOrder(int order) {
        GetNode()->SetSortingOrder(order);
        return Self();
    }

private:
    Kind* Self() { return static_cast<Kind*>(this); }

    template <class T>
    Kind* Store(T& field, std::type_identity_t<T> value) {
        field = std::move(value);
        return Self();
    }
};
