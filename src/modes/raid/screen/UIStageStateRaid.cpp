/*
 * Gives the base its raid versions of the battle display and the skill bar, and opens the raid
 * with a banner. The banner takes its field and level from GameData, so both must be set before
 * the screen is entered. AnnounceBooster is handed over as its callback and follows later with the
 * booster's effect and popup.
 */
#include "modes/raid/screen/UIStageStateRaid.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "factory/booster/UIBoosterPopup.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "modes/raid/screen/UIStageRaidBattle.h"
#include "modes/raid/screen/UIStageStateRaidSkill.h"
#include "ui/framework/effects/EffectParticle.h"
#include "ui/framework/effects/UIEffectBanners.h"
#include "ui/framework/effects/UIEffectManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIStageStateRaid);

void UIStageStateRaid::Bind(Binder& bind) {
    UIBaseStageStateBattleField::Bind(bind);
    bind.Field("Battle", Battle);
    bind.Field("Skill", Skill);
}

UIBaseStageBattle* UIStageStateRaid::BaseBattle() const {
    return Battle;
}

UIBaseStageStateSkill* UIStageStateRaid::BaseSkill() const {
    return Skill;
}

void UIStageStateRaid::OnEnter() {
    UIBaseStageStateBattleField::OnEnter();
    GameData& game = DataManager::GameData();
    auto* banner = UIEffectManager::Instance()->ShowEffect<UIEffectRaidStart>({}, AnnounceBooster);
    // ShowEffect may return no banner; then there is nothing to write the field and level on, and
    // entering simply ends here.
    if (!banner) return;
    banner->SetFieldName(LocalizeManager::LocalizeRaidField(game.CurrentRaidType()))
        ->SetRaidLevel(game.CurrentRaidLevel);
}

void UIStageStateRaid::AnnounceBooster() {
    UIEffectManager::Instance()
        ->ShowEffect<UIEffectParticleSprite>("UIEffectParticleArrowUp")
        ->SetSprites({ResourceManager::GetSprite("arrow")});
    UIPopupManager::Instance()->AddPopup<UIBoosterSuccess>()->OnBuild();
}
