// The base of the prologue's chapters: a picture frame that slides in from below, plays its list of timed scenes,
// hands over to the next chapter and slides out upwards, darkening as it goes.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

class Graphic;

// One timed step of a chapter: what happens at its start, and how long the chapter then waits.
struct ChapterScene final {
    ChapterScene(std::function<void()> PlayScene, float waitTime, bool canSkip)
        : PlayScene(std::move(PlayScene)), waitTime(waitTime), canSkip(canSkip) {}

    std::function<void()> PlayScene;
    float waitTime = 0;
    // Told with every scene, though nothing yet lets a scene be skipped alone.
    bool canSkip = true;
};

class BaseChapter : public Component {
public:
    // The extra wait after a chapter's first scene, while the chapter slides in.
    static constexpr float timeTransition = 2.0f;
    static constexpr float kSlideSeconds = 1.5f;
    static constexpr float kDarkenSeconds = 0.5f;

    // How far a chapter slides in and out, in pixels; shared by all chapters and set by the manager for the screen.
    // Kept with the engine, so that a game launched again in one process starts from the default.
    static float& OutCameraPosition();

    // Collects the pictures and hides the chapter; a chapter's own Init runs this first, then lists its scenes.
    virtual void Init();
    // Slides in and starts the scene timer.
    virtual void OnStart();
    // Where a chapter stops its own effects as it leaves.
    virtual void OnComplete() {}
    // Hands over to the next chapter and leaves.
    virtual void CompleteShow();

protected:
    void Bind(Binder& bind) override;
    virtual Routine CompleteScenes();
    Routine PlayScenes();

    // Every picture under the frame; labels keep their own colours.
    std::vector<Ref<Graphic>> spriteRenderers;
    std::vector<ChapterScene> scenes;
    Ref<Node> frameTransform;

private:
    void CollectSpriteRenderers();
};
