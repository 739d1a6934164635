// The furnace above the board. It rolls after a dragged stone, opens its doors for it, and takes any kind of item.
#pragma once

#include "engine/base/Math.h"
#include "factory/merge/reinforce/UIStageStateBaseMergeSection.h"

class ParticleSystem;
class Tween;
enum class Ease;

class UIStageStateMergeBlastFurnaceSection final : public UIStageStateBaseMergeSection {
public:
    UIStageStateMergeBlastFurnaceSection() : UIStageStateBaseMergeSection(eItemType::None) {}

    // Measures the way to the bottom of the screen, over which its eagerness to follow fades.
    void GetSpeed();
    void MoveBlastFurance(Vec2 stone);
    void PutBackBlastFurance();

    void OnDragEnter() override;
    void OnDragExit() override { CloseDoor(); }
    void OnToDrop() override;

private:
    void Bind(Binder& bind) override;
    void CloseContent() override;

    void OpenDoor();
    void CloseDoor();
    // Answers the right door's tween.
    Tween SlideDoors(float gap, float seconds, Ease ease);

    Ref<Node> body, doorLeft, doorRight, arrow;
    Ref<ParticleSystem> inParticle, outParticle;
    float distanceMax = 1;
};
