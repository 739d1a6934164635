// Pages 5 and 9: only the page's stone may be carried and only its target takes it, while the drag hint shows the
// way. Page 5 carries the stone of the first cell onto its twin; page 9 the merged stone onto the section.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "tutorial/state/BaseTutorialStatePage.h"

class ItemDragAndDrop;
class MergeSlot;
class StageStateMerge;
class TutorialFocusObject;

class TutorialStatePageMergeDrag final : public BaseTutorialStatePage {
public:
    explicit TutorialStatePageMergeDrag(bool isToSection) : isToSection(isToSection) {}

    void OnEnter(const TableTutorialData* current, const TableTutorialData* previous) override;
    void OnPlay() override;
    void OnEvent(EventMessage& message) override;

    Ref<StageStateMerge> MergeState;
    Ref<TutorialFocusObject> SectionMerge;

private:
    // Whatever the page held still moves again, however the page ends.
    void OnStop() override;

    bool isToSection;
    std::vector<Ref<MergeSlot>> lockedSlots;
    std::vector<Ref<ItemDragAndDrop>> heldStones;
    Ref<ItemDragAndDrop> chosenStone;
};
