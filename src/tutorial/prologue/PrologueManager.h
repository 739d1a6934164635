// Plays the story before the first game. TODO(prologue): it has no chapters yet, so it is over as soon as it starts.
#pragma once

#include "core/MonoSingleton.h"

class PrologueManager final : public MonoSingletonWithCreate<PrologueManager> {
public:
    void InitPrologue() {}
    void StartPrologue() {}

    bool isPlayingPrologue = false;
};
