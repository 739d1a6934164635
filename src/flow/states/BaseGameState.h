// One game state's share of one of the three layers. GameStateManager finds every such component in the scene.
// XML: state="World" (any eGameState), where the class does not fix it.
#pragma once

#include "core/bus/eGameState.h"
#include "engine/scene/Component.h"

class EventMessage;

// In the order in which the layers change and receive messages.
enum class eStateLayer {
    Stage,        // A place in the world, reached by moving the camera.
    StageScreen,  // The screen that lies over that place.
    TabScreen,    // The screen that belongs to the tab bar.
};

class BaseGameState : public Component {
public:
    eGameState GameState() const { return gameState; }
    virtual eStateLayer Layer() const = 0;

    // Once, when the game starts.
    virtual void OnStart() {}
    virtual void OnEnter() {}
    virtual void OnLeave() {}
    virtual void OnRenewal() {}
    virtual void OnEvent(EventMessage&) {}
    // At every restart, whether current or not.
    virtual void OnClear() {}

protected:
    explicit BaseGameState(eGameState state = eGameState::None) : gameState(state) {}

    void Bind(Binder& bind) override;

    eGameState gameState;
};

// Reads the attribute `state`, which names an eGameState.
void BindGameState(Binder& bind, eGameState& state);
