// The worker of the slime chapter: his eyes follow the slime or his plank, and his hammer blow sends the slime off.
#pragma once

#include <vector>

#include "tutorial/prologue/actors/BasePrologueActor.h"

class EyeTrack;

enum class eTraceType { None = 0, Slime = 1, Wood = 2 };

class SlimeManActor final : public BasePrologueActor {
public:
    void SetTrace(eTraceType type);
    void StartTrace();
    void SetFocusStrength(float strength);
    void SetFollowStrength(float strength);
    // Called by his animation as the hammer lands.
    void PlayHammer();

    std::vector<Ref<EyeTrack>> eyes;
    Ref<BasePrologueActor> slimeActor;
    Ref<Node> woodTransform;

protected:
    void Bind(Binder& bind) override;
};
