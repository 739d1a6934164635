// What lies over the merge board: the furnace, the button that makes stones, the automatons and the collection.
#pragma once

#include "ui/screens/stage/UIBaseStageState.h"

class UIMergeAutoMergeFrame;
class UIMergeCreateStoneFrame;
class UIStageStateMergeBlastFurnaceSection;

class UIStageStateMerge final : public UIBaseStageState {
public:
    UIStageStateMerge() : UIBaseStageState(eGameState::Merge) {}

    void OnStart() override;
    void OnEnter() override;
    // Stays shown, as the camera still sees it on its way out.
    void OnLeave() override;
    void OnRenewal() override;
    void OnEvent(EventMessage& message) override;
    void OnClear() override;

    Ref<UIStageStateMergeBlastFurnaceSection> mergeSection;

private:
    void Bind(Binder& bind) override;

    Ref<UIMergeCreateStoneFrame> CreateStoneFrame;
    Ref<UIMergeAutoMergeFrame> AutoMergeFrame;
};
