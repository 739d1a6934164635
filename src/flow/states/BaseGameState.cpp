/*
 * Reads a component's game state from its XML attribute and insists that there is one.
 */
#include "flow/states/BaseGameState.h"

#include "engine/scene/Binder.h"

void BaseGameState::Bind(Binder& bind) {
    BindGameState(bind, gameState);
}

void BindGameState(Binder& bind, eGameState& state) {
    using enum eGameState;
    bind.Choice("state", state,
                {{"WorldMap", WorldMap},
                 {"Skill", Skill},
                 {"Merge", Merge},
                 {"World", World},
                 {"Training", Training},
                 {"Shop", Shop},
                 {"Raid", Raid},
                 {"Colosseum", Colosseum},
                 {"BossChallenge", BossChallenge}});
    // A class that sets its state in the constructor arrives here with a value other than None, so
    // it may omit the attribute.
    if (state == None) bind.Fail("the attribute 'state' is missing");
}
