// Walks one tutorial's rows page by page. Each tutorial is a subclass that picks, for the row about to show, the
// shared default page or a page of its own; a tutorial without such pages is this base alone.
#pragma once

#include <memory>

#include "engine/routines/Routines.h"

class EventMessage;
class BaseTutorialStatePage;
struct TableTutorialData;

class BaseTutorialState {
public:
    BaseTutorialState();
    virtual ~BaseTutorialState();

    virtual void OnEnter();
    virtual void OnPlay();
    virtual void OnEvent(EventMessage& message);
    /// Advances one row; ignored during the pause between two rows.
    virtual void OnLeave();
    /// Extra seconds between two rows.
    virtual float PageDelay() const { return 0; }
    virtual void OnClose();
    virtual void OnComplete();

    /// Stops the pause between rows and what the showing page left running.
    void StopRoutines();

    std::unique_ptr<BaseTutorialStatePage> DefaultPage;
    // Either DefaultPage or a page of the subclass's own, which this state then owns.
    BaseTutorialStatePage* CurPage = nullptr;
    const TableTutorialData* CurrentTableTutorialData = nullptr;
    const TableTutorialData* PrevTableTutorialData = nullptr;
    int Index = 0;

protected:
    /// Shows the current row with a page made for it.
    void SetPage(std::unique_ptr<BaseTutorialStatePage> page);
    virtual Routine CorLeaveDelay();

private:
    std::unique_ptr<BaseTutorialStatePage> ownPage;
    RoutineHandle onLeaveRoutineHandle;
    // Set from the advance till the next row plays; a page that advances at once on playing must not be dropped.
    bool isLeaving = false;
};
