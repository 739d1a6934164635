// The root of the stage layer: its children are the places of the world.
#pragma once

#include "core/MonoSingleton.h"

class StageManager final : public MonoSingletonWithCreateDontDestory<StageManager> {
public:
    void OnStartBattle();
};
