// Runs the tutorials. TODO(tutorial): there are none yet, so the build flag IsShowTutorial is off and all count as
// done.
#pragma once

#include "core/MonoSingleton.h"
#include "data/state/tutorial/TutorialData.h"

class EventMessage;

class TutorialManager final : public MonoSingletonWithCreateDontDestory<TutorialManager> {
public:
    // Starts a tutorial, unless tutorials are off or this one is complete.
    void OnTutorial(eTutorialState, bool /*isFirst*/ = true) {}
    // Hands a message to the running tutorial.
    void OnEvent(EventMessage&) {}
    void OnEvent(EventMessage&& message) { OnEvent(message); }
    // 0 while no tutorial runs.
    int CurrentPageNumber() const { return 0; }
};
