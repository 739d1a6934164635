// A pooled visual that plays once and then tells its owner, who returns it to its pool.
#pragma once

#include "core/Method.h"
#include "core/bus/eGameState.h"
#include "engine/scene/Node.h"

// XML: playSound (a key of the sound table) and state (the only game state it sounds in; by default any).
class BaseEffect : public Component {
public:
    virtual void Initialize() {}
    // Initializes too.
    virtual void Play(Method::FunctionVoid onEnd = {});
    virtual void SetTargetPosition(Vec2 position) { TargetPosition = position; }
    // Deactivates the effect and runs the end action, once.
    virtual void End();

protected:
    void Bind(Binder& bind) override;
    // An effect that is taken back early must not end its next use.
    void OnDisable() override;
    void EndAfter(Wait wait);

    Vec2 TargetPosition{};

private:
    Routine AwaitEnd(Wait wait);

    Method::FunctionVoid endAction;
    eGameState playSoundGameState = eGameState::None;
    std::string playSoundName;
    RoutineHandle endWatcher;
};
