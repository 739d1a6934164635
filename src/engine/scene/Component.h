// Behaviour attached to a node, and the steps of its life.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Ref.h"

class Binder;
class Node;

// What a signal or an animation event hands to a named action.
using Argument = std::variant<std::monostate, bool, int, float, std::string, PointerEvent>;
using NamedAction = std::function<void(const Argument&)>;

enum class FramePhase { Update, Animate, LateUpdate };

class Component : public Object {
public:
    Node* GetNode() const { return node; }

    // The component's own switch; it runs only while its node is active as well.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool newEnabled);
    bool IsRunning() const { return running; }
    // Whether it rests out of the phase's walk in this frame (see Rest).
    bool IsResting(FramePhase phase) const;

    // Shorthands for the node's activity.
    void SetActive(bool active);
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;

    // Runs a routine owned by the node: it goes on while the node is inactive, and dies when the node is destroyed.
    RoutineHandle Run(Routine routine, std::string_view tag = {});
    // Kills the node's routines of that tag first.
    RoutineHandle Rerun(Routine routine, std::string_view tag);
    void KillRoutines(std::string_view tag);
    void KillRoutines();

    const NamedAction* FindAction(std::string_view name) const;

protected:
    // Declares the fields and actions that XML fills and calls. Other components may not be bound yet.
    virtual void Bind(Binder&) {}
    // Once, when the whole new tree is built and bound, parents first; on inactive nodes too.
    virtual void Awake() {}
    // Once, after every Awake and the creator's own set-up, before the first frame step; on inactive nodes too.
    virtual void Start() {}
    // At once, whenever the component starts or stops running.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // A running component whose steps of a phase can wait may rest: it keeps its place in the phase's list, but the
    // walk passes it by without reading it, until it is roused. Harmless when it is not listed.
    void Rest(FramePhase phase);
    // Rests until the first frame whose time (Time::Now) reaches `wakeAt`, when the walk steps it again in its place.
    void RestUntil(FramePhase phase, double wakeAt);
    void Rouse(FramePhase phase);
    // How many walks of the phase have reached its place in the list since the scene began, this frame's once it has
    // passed: what a resting component owes itself when it catches up.
    std::int64_t WalksPassed(FramePhase phase) const;

private:
    friend class Binder;
    friend class Node;
    friend class Scene;
    friend class TreeBuilder;

    // The per-frame steps of a running component, in this order. The defaults take the component off that
    // phase's list, so idle components cost nothing; they are private so that no override can call them.
    virtual void Update() { Unwant(FramePhase::Update); }
    virtual void Animate() { Unwant(FramePhase::Animate); }
    virtual void LateUpdate() { Unwant(FramePhase::LateUpdate); }

    struct PhaseState {
        bool isWanted = true;
        bool isListed = false;
        // Its place in the phase's list while it is listed.
        std::size_t slot = 0;
    };

    PhaseState& Phase(FramePhase phase) { return phases[static_cast<int>(phase)]; }
    void Unwant(FramePhase phase);
    void RefreshRunning();

    Node* node = nullptr;
    bool enabled = true;
    bool awake = false;
    bool started = false;
    bool running = false;
    std::array<PhaseState, 3> phases;
    std::vector<std::pair<std::string, NamedAction>> actions;
};
