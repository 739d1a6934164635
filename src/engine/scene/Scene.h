// The tree of everything in the game, and the lists that carry its components through a frame.
#pragma once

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
    void Doom(Node& node) { doomed.emplace_back(&node); }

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
    // Plain pointers, walked by every frame three times over: a component leaves them before it is freed, which is
    // only ever at the end of a frame or when the game quits.
    std::array<std::vector<Component*>, 3> phaseLists;
    // Whether a list may hold a component freed, stopped or done with its phase: most frames nothing leaves, and the
    // walk that closes the gaps is skipped.
    std::array<bool, 3> hasGaps{};
    std::vector<Ref<Node>> doomed;
};
