/*
 * Queues two scenes after the base chapter's setup: three seconds with no action of their own,
 * then the reward actor's ready action.
 */
#include "tutorial/prologue/chapters/RewardChapter.h"

#include "engine/scene/Binder.h"
#include "tutorial/prologue/actors/BasePrologueActor.h"

REGISTER_COMPONENT(RewardChapter);

void RewardChapter::Bind(Binder& bind) {
    BaseChapter::Bind(bind);
    bind.Field("rewardActor", rewardActor);
}

void RewardChapter::Init() {
    BaseChapter::Init();
    scenes.emplace_back(nullptr, 3, true);
    // The idea.
    scenes.emplace_back([this] { rewardActor->ReadyAction(); }, 2, true);
}
