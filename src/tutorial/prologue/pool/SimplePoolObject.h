// Something the prologue's own small pool hands out: it knows how to give itself back, once per spawn.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

class SimplePoolObject : public Component {
public:
    virtual void Init(std::function<void(SimplePoolObject&)> returnToPool);
    // Activates the object at that place in the world.
    virtual void Spawn(Vec2 position);
    // Gives the object back and hides it; a second call before the next spawn does nothing.
    virtual void Despawn();

private:
    std::function<void(SimplePoolObject&)> returnToPool;
};

// A core or a shell, which goes back by itself once its picture has left the screen. One that was never seen, such
// as one on a chapter still below the screen, stays.
class PrologueBoardPart : public SimplePoolObject {
public:
    void Init(std::function<void(SimplePoolObject&)> returnToPool) override;

private:
    void LateUpdate() override;

    bool wasSeen = false;
};

class PrologueCore final : public PrologueBoardPart {};
class PrologueShell final : public PrologueBoardPart {};
