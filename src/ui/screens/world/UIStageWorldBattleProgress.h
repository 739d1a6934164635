// Where the world battle stands: the sliding track of stages, the wave or the boss, and the two boss buttons.
#pragma once

#include <vector>

#include "ui/screens/stage/UIBaseStageBettleProgress.h"

// One stage on the track.
class UIStageBattleProgressMark final : public Component {
public:
    // The mark of a stage before the first is hidden.
    void SetStage(int stage);
    // Glides from one slot's place, size and opacity to another's. The slots are its siblings.
    void Slide(const Node& from, const Node& to);

private:
    void Bind(Binder& bind) override;

    Ref<Node> ImageBossIcon;
    Ref<Text> TextStage;
};

class UIStageWorldBattleProgress final : public UIBaseStageBettleProgress {
public:
    void OnRenewal() override;
    void OnRenewalMonsterHpSliderScale(bool isDefault) override;

private:
    void Bind(Binder& bind) override;
    void OnRenewalWave();
    void OnRenewalMark();
    void OnStopClick();
    void OnBossEnterClick();

    // The slots of the track from left to right, and a mark for each. The two outer slots are transparent.
    std::vector<Ref<Node>> RTOffsets;
    std::vector<Ref<UIStageBattleProgressMark>> MarkList;
    Ref<Image> ImageBossIcon;
    Ref<Text> TextWave;
    Ref<Node> GoBoss, GoWave, gobjLeftDot;
    int prevStage = 0;
};
