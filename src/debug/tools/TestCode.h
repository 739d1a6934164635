// Makes and lets go of pooled Cls objects, once at the start and then one a second, to be watched in a debugger. It
// tests nothing of the game.
#pragma once

#include "debug/tools/Cls.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

class TestCode final : public Component {
public:
    ClsHandle s1, s2;

private:
    void Start() override;
    Routine CorInvokeCls();
    static void InvokeCls();
};
