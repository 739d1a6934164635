// The world's battle display: the gold counter, the progress bar, the automatic boss entry and the package notices.
#pragma once

#include "ui/screens/stage/UIBaseStageBattle.h"

class Text;
class UIPackageNoticeFrame;
class UIStageBattleAutoBossEnter;
class UIStageWorldBattleProgress;

class UIStageWorldBattle final : public UIBaseStageBattle {
public:
    UIBaseStageBettleProgress* BaseProgress() const override;

    void OnEnter() override;
    void OnRenewal() override;
    void OnLeave() override;

    // Shows the gold, less what is still flying in.
    void OnRenewalGold();
    // Makes the counter jump.
    void OnGoldEffect();
    // Flies in the gold that was granted on another screen.
    void PlayEffectGold();
    void RenewalPackageNotice();

    Ref<UIStageWorldBattleProgress> Progress;
    // The whole counter, and the point of it at which flying gold aims.
    Ref<Node> TransGold, OffsetGold;

private:
    void Bind(Binder& bind) override;
    Routine FlyGoldIn();

    Ref<Node> OffsetGoldEffect;
    Ref<Text> TextGold;
    Ref<UIStageBattleAutoBossEnter> AutoBossEnter;
    Ref<UIPackageNoticeFrame> uiPackageNoticeFrame;
};
