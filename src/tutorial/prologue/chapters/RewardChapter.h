// The fourth chapter: the worker finds the slime's reward, and with it the idea of arming heroes.
#pragma once

#include "tutorial/prologue/BaseChapter.h"

class BasePrologueActor;

class RewardChapter final : public BaseChapter {
public:
    void Init() override;

protected:
    void Bind(Binder& bind) override;

private:
    Ref<BasePrologueActor> rewardActor;
};
