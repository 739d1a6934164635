// Shows one row of a tutorial: the focus hole on the row's target, the talk box with its text, and for a timed row the
// advance after its duration. Tutorials give a row that must act on the game a page of its own.
#pragma once

#include <vector>

#include "engine/routines/Routines.h"

class EventMessage;
class Node;
struct TableTutorialData;

class BaseTutorialStatePage {
public:
    virtual ~BaseTutorialStatePage() = default;

    virtual void OnEnter(const TableTutorialData* current, const TableTutorialData* previous);
    virtual void OnPlay();
    virtual void OnEvent(EventMessage& /*message*/) {}
    virtual void OnLeave() {}
    virtual void OnClose();

    /// Ends whatever the page left running: its timer, routines and the callbacks they would make.
    void StopRoutines();

    const TableTutorialData* CurrentTableTutorialData = nullptr;
    const TableTutorialData* PrevTableTutorialData = nullptr;

protected:
    /// The ribbon that names the popup in front, which a talk box over it would hide; null without one.
    static const Node* FrontPopupTitle();
    /// Lays the hole over the row's target; false when the target is missing, and the tutorial then closes.
    bool ShowFocus(bool isFingerActive = true);
    /// What the page hung on the game (a death callback, say), taken off again when it stops.
    virtual void OnStop() {}
    /// Runs a routine that lives as long as the page shows its row.
    void Run(Routine routine);
    Routine CorDelay();

private:
    /// The hole, the talk box and the timer of the row.
    void Show();
    Routine CorPlayOnceStanding();

    std::vector<RoutineHandle> routines;
};
