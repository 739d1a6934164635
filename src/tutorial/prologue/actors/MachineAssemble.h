// The belt's machines: each grows a part at its nozzle, waits for the next board, swings down on its animation and
// fits the part as the animation's event comes. The assembler fits shells, the clamp cores.
#pragma once

#include <deque>

#include "tutorial/prologue/actors/BasePrologueActor.h"

class PrologueBoard;
class SimplePoolObject;

class MachineAssemble : public BasePrologueActor {
public:
    static constexpr float kGrowSeconds = 0.5f;
    // The machine swings when a board is this long a ride away.
    static constexpr float kLeadSeconds = 0.5f;

    void PlayAction() override;
    void ReadyAction() override;
    // A machine is stopped by its chapter leaving, not by its animation.
    void StopAction() override {}

protected:
    void Bind(Binder& bind) override;
    virtual void Assemble();
    // The boards this machine has still to serve; null once the belt is no longer playing.
    virtual std::deque<Ref<PrologueBoard>>* GetBoardQueue();
    void SpawnPart(SimplePoolObject* part);

    Ref<PrologueBoard> currentBoard;
    Ref<SimplePoolObject> currentPart;
    Ref<Node> pivotCore;

private:
    Routine assemble();
    // The held board is half a second's ride from the machine.
    bool IsBoardDue() const;
};

class MachineClamp final : public MachineAssemble {
public:
    void ReadyAction() override;

protected:
    void Assemble() override;
    std::deque<Ref<PrologueBoard>>* GetBoardQueue() override;
};
