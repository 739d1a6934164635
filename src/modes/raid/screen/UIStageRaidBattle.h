// The raid's battle display, which is its progress bar.
#pragma once

#include "ui/screens/stage/UIBaseStageBattle.h"

class UIStageRaidBattleProgress;

class UIStageRaidBattle final : public UIBaseStageBattle {
public:
    UIBaseStageBettleProgress* BaseProgress() const override;

    Ref<UIStageRaidBattleProgress> Progress;

private:
    void Bind(Binder& bind) override;
};
