// One station of a line, and the first of them, where heroes are made. The line switches its zones between Idle and
// Behavior, in which the station works on its hero.
#pragma once

#include <limits>
#include <memory>

#include "core/fsm/AIController.h"

class Skeleton;
class TrackEntry;
class UnitCharacter;
struct MachineData;

enum class FactoryLineZoneStateID { None = 0, Idle = 2, Behavior = 4 };

// XML: Offset, where the hero stands, and optionally a Skeleton named Machine.
class BaseFactoryLineZone : public AIController {
public:
    // A zone that is already running only renews its look.
    void OnEnter(std::shared_ptr<::MachineData> machine);
    void OnRenewal();
    virtual void OnClear();
    // How long the zone's work takes from now on.
    virtual void SetProductSecond(float /*seconds*/) {}

    bool IsEnterComplete() const;

    Ref<Node> Offset;
    // The hero that the line's last ride brought, or is bringing.
    Ref<UnitCharacter> Unit;
    // Whether it has arrived.
    bool IsEnter = false;

protected:
    void Bind(Binder& bind) override;
    virtual void OnIdleEnter() {}
    virtual void OnBehaviorEnter() {}
    virtual void OnBehaviorUpdate() {}

    // Null without a machine. Machines' clips are one second long; `seconds` above 0 stretches them to that length.
    TrackEntry* SetAnimation(std::string_view name, bool loop, float seconds = 0);
    TrackEntry* AddAnimation(std::string_view name, bool loop, float delay, float seconds = 0);
    TrackEntry* GetCurrentAnimationEntry() const;
    float GetCurrentAnimationDuration() const;
    static TrackEntry* Retime(TrackEntry* entry, float seconds);

    std::shared_ptr<::MachineData> MachineData;
    Ref<Skeleton> SkeletonAnimation;

private:
    void OnEnter() override;
    void MakeFSM() override;
    // A zone has nothing to do in every state, so its machine rests while its state waits.
    double QuietUntil() const final { return std::numeric_limits<double>::infinity(); }
};

// XML: OffsetEnter, from where a new hero drops on the belt.
class FactoryLineZoneEnter final : public BaseFactoryLineZone {
public:
    Ref<Node> OffsetEnter;

private:
    void Bind(Binder& bind) override;
    void OnAnimationEnter() override;
    // The entrance's own work is only its look: its update has nothing to do in any state.
    double StateQuietUntil() const override { return std::numeric_limits<double>::infinity(); }
};
