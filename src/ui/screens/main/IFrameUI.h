// One of the frames that a scrolling screen stacks from the top down.
#pragma once

#include "engine/scene/Node.h"

class EventMessage;

class IFrameUI : public Component {
public:
    virtual void OnStart() = 0;
    virtual void OnEnter() = 0;
    virtual void OnRenewal() = 0;
    virtual void OnEvent(EventMessage&) {}
    virtual void OnLeave() = 0;

    virtual float GetRectHeight() const { return GetNode()->Size().y; }
    // Whether the frame has anything to show, and the step that acts on it.
    virtual bool IsActive() const { return true; }
    virtual void OnActive() { SetActive(IsActive()); }
};
