// Shows the player's next goal. TODO(guide): there are no goals yet.
#pragma once

#include "core/MonoSingleton.h"

class EventMessage;

class UIGuideManager final : public MonoSingletonWithCreateDontDestory<UIGuideManager> {
public:
    void OnGuide(int /*number*/) {}
    // Shows the current goal again.
    void ReflashGuide() {}
    void OnEvent(EventMessage&) {}
    bool IsShow() const { return false; }
};
