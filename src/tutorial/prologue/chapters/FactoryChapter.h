// The first chapter: the works at their best, boards riding the belt past a clamp that fits cores and an assembler
// that fits shells, until the belt grinds to a halt.
#pragma once

#include <deque>
#include <memory>

#include "tutorial/prologue/BaseChapter.h"
#include "tutorial/prologue/pool/SimplePool.h"

class BasePrologueActor;
class Image;
class PrologueBoard;

class FactoryChapter final : public BaseChapter {
public:
    // The belt's texture offset per frame time, in hundredths of a tile.
    static constexpr float BeltSpeed = 0.0125f;

    void Init() override;
    // A board from the pool, first in line for both machines.
    PrologueBoard* SpawnBoard();

    std::unique_ptr<SimplePool<PrologueBoard>> boardPool;
    std::unique_ptr<SimplePool<PrologueCore>> corePool;
    std::unique_ptr<SimplePool<PrologueShell>> shellPool;
    std::deque<Ref<PrologueBoard>> boardAssemble;
    std::deque<Ref<PrologueBoard>> boardClamp;

protected:
    void Bind(Binder& bind) override;

private:
    void SceneRunFactory();
    void SceneStopFactory();
    Routine runFactory();
    // One frame of the belt: its texture and every board on it move on.
    void MoveBelt();

    Ref<PrologueBoard> board;
    Ref<PrologueCore> core;
    Ref<PrologueShell> shell;
    Ref<BasePrologueActor> manActor;
    std::vector<Ref<BasePrologueActor>> baseMachineList;
    // The belt, whose tiled picture stands in for a scrolling material.
    Ref<Image> conveyorMaterial;
};
