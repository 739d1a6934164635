// Throws out short-lived sprites in its node's space. Its attributes are listed in docs/animation.md.
// Play, Stop, Clear and IsPlaying take in the systems below it, so several can be layered into one effect.
// While it is not seen (see Looks) it keeps its time and notes what it emits, and makes and flies the particles only
// when it is drawn again. An effect's end is worked out from its emission and the longest life, so that whether it was
// drawn never changes when it ends. While no frame is drawn at all it rests out of the frame's walk, and takes the
// steps it missed, each as it would have, when it is next asked, played, stopped, drawn, or when drawing or the time
// scale changes.
#pragma once

#include <deque>

#include "engine/animation/Curve.h"
#include "engine/base/Random.h"
#include "engine/render/Graphic.h"

struct Sprite;

class ParticleSystem final : public Graphic {
public:
    ParticleSystem();

    // Emits from the beginning; particles already in the air fly on.
    void Play();
    // Emits no more.
    void Stop();
    // Stops, and removes the particles too.
    void Clear();
    // While emitting, or while a particle emitted may still live.
    bool IsPlaying();
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    // Each new particle takes one of these.
    void SetSprites(std::vector<const Sprite*> newSprites) { sprites = std::move(newSprites); }
    void AddSprite(const Sprite* sprite) { sprites.push_back(sprite); }

    Rect WorldBounds() const override;
    void Expect() const override;
    void Draw(Painter& painter) override;
    // Its particles fly.
    bool HasSteadyLook() const override { return false; }

private:
    // Only the age changes; the rest is worked out from it when drawing.
    struct Particle {
        const Sprite* sprite;
        Color color;
        Vec2 start, velocity;
        float size, tilt, spin;
    };
    // Apart from the rest of the particle, so that a step walks a short list of these alone.
    struct Lifetime {
        float age;
        float life;
    };
    // Particles emitted while unseen, made when it is seen again.
    struct UnseenEmission {
        float at;  // On the unseen clock.
        int count;
    };

    void Bind(Binder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void Animate() override;
    // One frame's step, unless it is idle.
    void Step(bool isSeen);

    bool IsIdle() const { return !isEmitting && lastingSeconds <= 0; }
    // Takes the steps of the frames that walked past it while it rested.
    void CatchUpRest();
    // Catches up and goes back into the walk (see Resting).
    static void RouseFromRest(Component& component);

    void Begin();
    void Reset();
    void Emit(int count);
    void Age(float seconds);
    // Makes what it emitted unseen, and ages what was in the air, as though they had flown all along.
    void CatchUp();
    float LongestLife() const { return std::max(life.x, life.y); }

    // What every step reads, seen or not, comes first, to share a cache line.
    bool isResting = false;
    bool isEmitting = false;
    bool hasBurst = false;
    bool loops = false;
    int burst = 0;
    float rate = 0;
    float duration = 0;
    float time = 0;
    float owed = 0;
    // Until the last particle emitted would have died at the longest life.
    float lastingSeconds = 0;
    // How long it has been unseen, and what it emitted in the last longest life of that, oldest first.
    float unseenSeconds = 0;
    // When the oldest of those was emitted, kept here so that a step need not reach into the list's memory.
    float oldestUnseenAt = 0;
    // Each of these is a range, from x to y.
    Vec2 life{0.6f};
    std::deque<UnseenEmission> unseenEmissions;
    // The walks that had passed it when it last stepped or caught up.
    std::int64_t stepsTaken = 0;

    std::vector<const Sprite*> sprites;
    std::vector<Color> colors;
    float delay = 0;
    bool playsOnEnable = false;
    Vec2 speed{0};
    Vec2 angle{0, 360};
    Vec2 size{40};
    Vec2 tilt{0};
    Vec2 spin{0};
    Vec2 area{0};
    float radius = 0;
    float gravity = 0;
    float drag = 0;
    Curve<Vec2> grow;
    Curve<float> fade;
    bool isAligned = false;
    bool isAdditive = false;

    std::vector<Particle> particles;
    // By particle.
    std::vector<Lifetime> lifetimes;
    // Its own, so that the particles of one system never change those of another, drawn or not.
    RandomSource random;
};
