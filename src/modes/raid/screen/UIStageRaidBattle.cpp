/*
 * Binds the raid's progress bar and returns it through BaseProgress, so code that knows only the
 * base type can reach it.
 */
#include "modes/raid/screen/UIStageRaidBattle.h"

#include "engine/scene/Binder.h"
#include "modes/raid/screen/UIStageRaidBattleProgress.h"

REGISTER_COMPONENT(UIStageRaidBattle);

void UIStageRaidBattle::Bind(Binder& bind) {
    UIBaseStageBattle::Bind(bind);
    bind.Field("Progress", Progress);
}

UIBaseStageBettleProgress* UIStageRaidBattle::BaseProgress() const {
    return Progress;
}
