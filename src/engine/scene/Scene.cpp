#include "engine/scene/Scene.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/base/Time.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TreeBuilder.h"

namespace {
// How far ahead of the component it runs the walk fetches the next: about the time one idle component takes.
constexpr std::size_t kFetchedAhead = 4;

// An entry's wake time while it is in the walk: any frame's.
constexpr double kAwake = -std::numeric_limits<double>::infinity();
// While it rests until it is roused.
constexpr double kAsleep = std::numeric_limits<double>::infinity();
// For the walk that closes the gaps, which reads every entry left, resting or not.
constexpr double kEveryEntry = std::numeric_limits<double>::infinity();

// A component's header, switches and phases span two cache lines as often as not. A resting one is not read at all.
template <class Listed>
void Fetch(const Listed& listed, double now) {
    const Component* component = listed.component;
    if (!component || now < listed.wakeAt) return;
    __builtin_prefetch(component);
    __builtin_prefetch(reinterpret_cast<const char*>(component) + sizeof(Object) + sizeof(void*));
}

int CountNodes(const Node& node) {
    int count = 1;
    for (int i = 0; i < node.ChildCount(); ++i) count += CountNodes(*node.Child(i));
    return count;
}
}  // namespace

Scene::Scene() : root(std::make_unique<Node>("Root")) {
    root->SetLocalScale(1 / kPixelsPerUnit);
}

Scene& Scene::Current() {
    return Engine::Current().Service<Scene>();
}

int Scene::NodeCount() const {
    return CountNodes(*root);
}

void Scene::Wake(Component& component) {
    component.awake = true;
    unstarted.emplace_back(&component);
    component.Awake();
}

void Scene::Enlist(Component& component) {
    for (std::size_t phase = 0; phase < phaseLists.size(); ++phase) {
        auto& state = component.phases[phase];
        if (!state.isWanted || std::exchange(state.isListed, true)) continue;
        state.slot = phaseLists[phase].size();
        phaseLists[phase].push_back({&component, kAwake});
    }
}

void Scene::Forget(Component& component) {
    for (std::size_t phase = 0; phase < phaseLists.size(); ++phase) {
        auto& state = component.phases[phase];
        if (!std::exchange(state.isListed, false)) continue;
        phaseLists[phase][state.slot] = {nullptr, kAwake};
        NoteGap(phase, state.slot);
    }
}

void Scene::NoteGaps(const Component& component) {
    for (std::size_t phase = 0; phase < phaseLists.size(); ++phase) {
        if (component.phases[phase].isListed) NoteGap(phase, component.phases[phase].slot);
    }
}

void Scene::SetWake(const Component& component, FramePhase phase, double wakeAt) {
    const auto& state = component.phases[static_cast<int>(phase)];
    if (state.isListed) phaseLists[static_cast<int>(phase)][state.slot].wakeAt = wakeAt;
}

bool Scene::IsResting(const Component& component, FramePhase phase) const {
    const auto& state = component.phases[static_cast<int>(phase)];
    return state.isListed && Time::Now() < phaseLists[static_cast<int>(phase)][state.slot].wakeAt;
}

std::int64_t Scene::WalksPassed(const Component& component, FramePhase phase) const {
    const std::int64_t begun = walks[static_cast<int>(phase)];
    const auto& state = component.phases[static_cast<int>(phase)];
    // Under way, the walk has yet to reach what lies beyond where it is, and what joined the list since it began.
    const bool isAhead = walking == phase && (!state.isListed || state.slot > walkedTo);
    return isAhead ? begun - 1 : begun;
}

void Scene::WakeTimed() {
    for (auto& list : phaseLists) {
        for (Listed& listed : list) {
            if (listed.wakeAt < kAsleep) listed.wakeAt = kAwake;
        }
    }
}

void Scene::LoadRequested() {
    if (requested.empty()) return;
    name = std::exchange(requested, {});
    std::vector<Node*> leaving;
    for (const auto& child : root->children) {
        if (!child->isKeptAcrossScenes) leaving.push_back(child.get());
    }
    for (Node* node : leaving) node->Destroy();
    DestroyDoomed();
    TreeBuilder::BuildAll(Templates::Current().SceneNamed(name).children, root.get());
}

void Scene::StartNewComponents() {
    for (std::size_t i = 0; i < unstarted.size(); ++i) {
        if (Component* component = unstarted[i]) {
            component->started = true;
            component->Start();
        }
    }
    unstarted.clear();
}

void Scene::Run(FramePhase phase) {
    StartNewComponents();
    auto& list = phaseLists[static_cast<int>(phase)];
    ++walks[static_cast<int>(phase)];
    walking = phase;
    // The engine's clock moves on only between frames.
    const double now = Time::Now();
    // Whatever joins the list during the walk waits for the next frame.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        // The components lie all over memory: the next ones are fetched while this one runs.
        if (i + kFetchedAhead < count) Fetch(list[i + kFetchedAhead], now);
        const auto [component, wakeAt] = list[i];
        if (!component || now < wakeAt || !component->running || !component->started) continue;
        walkedTo = i;
        switch (phase) {
            case FramePhase::Update: component->Update(); break;
            case FramePhase::Animate: component->Animate(); break;
            case FramePhase::LateUpdate: component->LateUpdate(); break;
        }
    }
    walking.reset();
    const std::size_t firstGapAt = std::exchange(firstGap[static_cast<int>(phase)], kNoGap);
    if (firstGapAt == kNoGap) return;
    std::size_t kept = std::min(firstGapAt, list.size());
    for (std::size_t i = kept, count = list.size(); i < count; ++i) {
        if (i + kFetchedAhead < count) Fetch(list[i + kFetchedAhead], kEveryEntry);
        Component* component = list[i].component;
        if (!component) continue;
        auto& state = component->Phase(phase);
        state.isListed = state.isWanted && component->running;
        if (!state.isListed) continue;
        state.slot = kept;
        list[kept++] = list[i];
    }
    list.resize(kept);
}

void Scene::DestroyDoomed() {
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        Node* node = doomed[i];
        if (!node) continue;
        for (Component* component : node->AllComponents()) {
            component->OnDestroy();
            Forget(*component);
        }
        node->Detach();
    }
    doomed.clear();
}

void Scene::SetPaused(bool paused) {
    for (Component* component : root->AllComponents()) {
        if (component->started) component->OnApplicationPause(paused);
    }
}

// No disable or destroy hooks run: they are rules of play, and the game is over.
void Scene::Quit() {
    for (Component* component : root->AllComponents()) component->OnApplicationQuit();
    for (auto& list : phaseLists) list.clear();
    root->children.clear();
    root->MarkDrawing(Node::Reach::Node);
}
