/*
 * Passes a component's requests on to its node, the routines and the current scene, and keeps
 * `running` in step with the conditions it depends on. A change to one of them must be followed by
 * RefreshRunning, which calls OnEnable or OnDisable only when the outcome differs.
 */
#include "engine/scene/Component.h"

#include <algorithm>
#include <limits>

#include "engine/render/Graphic.h"
#include "engine/routines/Routines.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

void Component::SetEnabled(bool newEnabled) {
    const bool isGraphic = node && node->GetGraphic() == this;
    if (std::exchange(enabled, newEnabled) != newEnabled && isGraphic) node->MarkDrawingChanged();
    RefreshRunning();
}

void Component::SetActive(bool active) {
    node->SetActive(active);
}

bool Component::ActiveSelf() const {
    return node->ActiveSelf();
}

bool Component::ActiveInHierarchy() const {
    return node->ActiveInHierarchy();
}

RoutineHandle Component::Run(Routine routine, std::string_view tag) {
    // The node is the owner, not this component, so KillRoutines also ends those that other
    // components of the node started.
    return Routines::Run(std::move(routine), {.owner = node, .tag = tag});
}

RoutineHandle Component::Rerun(Routine routine, std::string_view tag) {
    KillRoutines(tag);
    return Run(std::move(routine), tag);
}

void Component::KillRoutines(std::string_view tag) {
    Routines::Kill(node, tag);
}

void Component::KillRoutines() {
    Routines::Kill(node);
}

const NamedAction* Component::FindAction(std::string_view name) const {
    for (const auto& [actionName, action] : actions) {
        if (actionName == name) return &action;
    }
    return nullptr;
}

void Component::Rest(FramePhase phase) {
    // The clock never reaches infinity, while the minus infinity that Rouse sets has always
    // passed.
    RestUntil(phase, std::numeric_limits<double>::infinity());
}

void Component::RestUntil(FramePhase phase, double wakeAt) {
    Scene::Current().SetWake(*this, phase, wakeAt);
}

void Component::Rouse(FramePhase phase) {
    RestUntil(phase, -std::numeric_limits<double>::infinity());
}

bool Component::IsResting(FramePhase phase) const {
    return Scene::Current().IsResting(*this, phase);
}

std::int64_t Component::WalksPassed(FramePhase phase) const {
    return Scene::Current().WalksPassed(*this, phase);
}

void Component::Unwant(FramePhase phase) {
    PhaseState& state = Phase(phase);
    state.isWanted = false;
    if (state.isListed) Scene::Current().NoteGap(static_cast<std::size_t>(phase), state.slot);
}

void Component::RefreshRunning() {
    // The node is read last, so SetEnabled may be called without a node as long as `awake` is
    // false.
    const bool shouldRun = awake && enabled && node->ActiveInHierarchy();
    // Stored before the hooks run, so that a hook which calls SetEnabled compares with the new
    // state and is not entered again for the same change.
    if (std::exchange(running, shouldRun) == shouldRun) return;
    if (running) {
        Scene::Current().Enlist(*this);
        OnEnable();
    } else {
        if (std::ranges::any_of(phases, &PhaseState::isListed)) Scene::Current().NoteGaps(*this);
        OnDisable();
    }
}
