// Plays named states on its node and the nodes below it. A state's events call actions by name (see Node::Invoke).
// Disabling it leaves the pose as it is; enabling it starts the default state, if there is one.
#pragma once

#include "engine/animation/Playhead.h"
#include "engine/scene/Component.h"

class Animator final : public Component {
public:
    // Takes the state's pose at once. Called while not running, it holds over the default state on the next enable.
    void Play(std::string_view state, float normalizedTime = 0);
    bool HasState(std::string_view state) const { return clips && FindClip(*clips, state); }

    // Of the current state; "" or 0 without one.
    std::string_view StateName() const;
    float StateLength() const;
    float NormalizedTime();
    bool IsPlaying() const { return playhead.GetClip() && !playhead.IsFinished(); }

    void SetSpeed(float newSpeed);

    // Takes the pose that it left waiting, which the looks' settling otherwise takes before it is seen.
    void CatchUp();

private:
    // A node, as it stood before any state moved it.
    struct Target {
        std::string_view path;
        Ref<Node> node;
        Vec2 position{};
        float rotation = 0;
        Vec2 scale{1};
    };

    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    // While no frame is drawn, an endless clip whose pose waits rests out of the frame's walk: its steps would only
    // move the playhead. Whoever asks for its time or changes its speed first takes the steps that it missed; taking
    // its pose, playing another state or switching it off also puts it back into the walk.
    void CatchUpRest();
    void StepResting();
    static void RouseFromRest(Component& component);

    std::size_t TargetIndex(std::string_view path);
    void Pose();
    // Has Looks settle the pose that a step left: in frames not drawn at the next settling, in drawn frames once its
    // node is in sight.
    void OwePose();
    // Whether a step may leave the pose until it is drawn: the frames are not drawn, or its node or one above it is
    // left undrawn; and the clip neither switches a node on or off, which runs its hooks, nor calls an action, which
    // may read the pose.
    bool MayWait() const;
    static void Apply(const ClipTrack& track, const Target& target, float time);

    const std::vector<Clip>* clips = nullptr;
    std::string defaultState;
    float speed = 1;
    Playhead playhead;
    std::vector<Target> targets;
    std::vector<std::size_t> trackTargets;
    // Lets a step notice that one of its callbacks has started another state.
    unsigned playCount = 0;
    bool isAwaitingEnable = false;
    bool isResting = false;
    // The walks that had passed it when it last stepped or caught up.
    std::int64_t stepsTaken = 0;
    bool isPoseOwed = false;
    bool isOwedInSight = false;
    bool isPosedAlways = false;
};
