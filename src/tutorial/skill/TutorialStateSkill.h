// The skill tutorial: a first skill drawn free, equipped on the skill screen, and found again on the battle's skill
// bar. It works on copies of the player's skill lists, which become the player's only when it completes, so that a
// tutorial cut short leaves the skills as they were.
#pragma once

#include <memory>

#include "data/state/IGameData.h"
#include "tutorial/state/BaseTutorialState.h"

struct SkillData;
struct SkillSlotData;

class TutorialStateSkill final : public BaseTutorialState {
public:
    void OnEnter() override;
    void OnPlay() override;
    float PageDelay() const override;
    void OnClose() override;
    void OnComplete() override;

    std::shared_ptr<SkillData> newSkillData;
    std::shared_ptr<SkillData> originalSkillData;
    RecordList<SkillData> tempSkillDataList;
    RecordList<SkillSlotData> tempSkillSlotDataList;

private:
    // The screens read the player's own lists again.
    static void RestoreLists();
};
