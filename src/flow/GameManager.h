// The conductor of the game scene: it starts the subsystems in order, restarts play, and resets the day's counters.
// It stands last in the scene, so that every other component has started before it does.
#pragma once

#include "core/Method.h"
#include "core/MonoSingleton.h"
#include "core/bus/eGameState.h"

class GameManager final : public MonoSingletonDontDestory<GameManager> {
public:
    // Clears every state, runs `onDataReflash`, empties the battlefield and enters `startState`. This is the only way
    // between the world and a mode.
    void OnRestartGame(eGameState startState, const Method::FunctionVoid& onDataReflash = {});
    // The daily reset, once for any number of midnights passed.
    void CheckRemainDay();

protected:
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    // From the end of the start on: before, there is no game of this scene to save.
    bool isPlaying = false;
};
