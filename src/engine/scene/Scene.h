// The tree of everything in the game, and the lists that carry its components through a frame.
#pragma once

#include <algorithm>
#include <limits>

#include "engine/scene/Node.h"

class Scene final {
public:
    Scene();

    static Scene& Current();

    Node* Root() const { return root.get(); }
    // The name of the scene last loaded.
    const std::string& Name() const { return name; }
    int NodeCount() const;

    // At the start of the next frame, replaces all but the kept nodes with assets/scenes/<name>.xml.
    void Load(std::string_view sceneName) { requested = sceneName; }

    // Every component that rests until a time (Component::RestUntil) is stepped again from the next frame on: the
    // engine's clock is about to move on by steps of another length.
    void WakeTimed();

    // The first component of that type on an active node.
    template <class T>
    T* FindActive() const {
        return FindActiveIn<T>(*root);
    }

private:
    friend class Component;
    friend class Engine;
    friend class Node;
    friend class TreeBuilder;

    template <class T>
    static T* FindActiveIn(const Node& node) {
        if (!node.ActiveInHierarchy()) return nullptr;
        T* match = node.GetComponent<T>();
        for (int i = 0; !match && i < node.ChildCount(); ++i) match = FindActiveIn<T>(*node.Child(i));
        return match;
    }

    void Wake(Component& component);
    void Enlist(Component& component);
    // Takes a component that is about to be freed off the phases' lists.
    void Forget(Component& component);
    // A component that stopped running leaves a gap in each list it is on, closed after that phase's next walk.
    void NoteGaps(const Component& component);
    void NoteGap(std::size_t phase, std::size_t slot) { firstGap[phase] = std::min(firstGap[phase], slot); }
    void Doom(Node& node) { doomed.emplace_back(&node); }
    // Until the first frame whose time reaches `wakeAt` (Time::Now), the phase's walk passes the component by.
    void SetWake(const Component& component, FramePhase phase, double wakeAt);
    bool IsResting(const Component& component, FramePhase phase) const;
    std::int64_t WalksPassed(const Component& component, FramePhase phase) const;

    void LoadRequested();
    void StartNewComponents();
    void Run(FramePhase phase);
    void DestroyDoomed();
    void SetPaused(bool paused);
    void Quit();

    std::unique_ptr<Node> root;
    std::string name;
    std::string requested;
    std::vector<Ref<Component>> unstarted;
    struct Listed {
        // A plain pointer: a component leaves the lists before it is freed, which is only ever at the end of a frame
        // or when the game quits.
        Component* component;
        // Until a frame's time reaches it, the walk passes the entry by without reading the component, which lies in
        // memory that the rest of the frame has made cold: never while it rests, a known moment while its step only
        // waits for one.
        double wakeAt;
    };

    // Walked by every frame three times over.
    std::array<std::vector<Listed>, 3> phaseLists;
    // How many walks of each phase have begun, and where the one under way has reached.
    std::array<std::int64_t, 3> walks{};
    std::optional<FramePhase> walking;
    std::size_t walkedTo = 0;
    // The first place in each list that may hold a component freed, stopped or done with its phase, or none: most
    // frames nothing leaves, and the walk that closes the gaps is skipped; most that leave (shots, effects) joined
    // late, and the walk starts there, where what lies before it keeps its place unread.
    static constexpr std::size_t kNoGap = std::numeric_limits<std::size_t>::max();
    std::array<std::size_t, 3> firstGap{kNoGap, kNoGap, kNoGap};
    std::vector<Ref<Node>> doomed;
};
