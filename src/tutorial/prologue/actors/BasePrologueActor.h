// A figure or machine of the prologue, played through its animator's states "Play", "Stop" and "Idle".
// XML: a further class of an Animator.
#pragma once

#include "engine/scene/Component.h"

class Animator;

class IPrologueActor {
public:
    virtual ~IPrologueActor() = default;
    virtual void ReadyAction() = 0;
    virtual void PlayAction() = 0;
    virtual void StopAction() = 0;
};

class BasePrologueActor : public Component, public IPrologueActor {
public:
    // Called by the actor's own animation events; nothing in the base.
    void PlayAction() override {}
    void ReadyAction() override;
    void StopAction() override;

protected:
    void Bind(Binder& bind) override;

    Ref<Animator> animator;
};
