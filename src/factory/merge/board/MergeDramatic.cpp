/*
 * Plays one of two animations over a cell, a merge with back light and sparks or a plain arrival,
 * both started through Begin. The component's active state doubles as its playing state, and the
 * end event runs the stored action before hiding it.
 */
#include "factory/merge/board/MergeDramatic.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(MergeDramatic);

void MergeDramatic::Dramatic_Merge(const Sprite* prevItemSprite, const Sprite* nextItemSprite,
                                   Method::FunctionVoid onEnd) {
    for (Image* stone : MergingStones) stone->SetSprite(prevItemSprite);
    Begin("Play", nextItemSprite, std::move(onEnd));
    backLightAnim->SetActive(true);
    backLightAnim->Play("Play");
    particleSystem_Merge->Play();
}

void MergeDramatic::Dramatic_New(const Sprite* itemSprite, Method::FunctionVoid onEnd) {
    Begin("Show", itemSprite, std::move(onEnd));
    // An earlier merge may have left the back light on, and an arrival is shown without it.
    backLightAnim->SetActive(false);
}

void MergeDramatic::Bind(Binder& bind) {
    bind.Field("BackLight", backLightAnim);
    bind.Field("Stones", itemAnim);
    bind.Field("Sparks", particleSystem_Merge);
    bind.Field("MergingStones", MergingStones);
    bind.Field("ResultStone", ResultStone);
    bind.Action("CallAnim_EndEvent", &MergeDramatic::CallAnim_EndEvent);
}

void MergeDramatic::Begin(std::string_view state, const Sprite* result, Method::FunctionVoid onEnd) {
    SetActive(true);
    ResultStone->SetSprite(result);
    // Replaces the action of an effect still playing, which then never runs; Stop does not run it
    // either.
    endAction = std::move(onEnd);
    // The merges of a whole night away happen in one frame, and must not heap their sparks up.
    particleSystem_Merge->Clear();
    itemAnim->Play(state);
}

void MergeDramatic::CallAnim_EndEvent() {
    // Calls a copy, so the function stays alive even if it starts another effect and endAction is
    // replaced.
    if (const Method::FunctionVoid action = endAction) action();
    Stop();
}
