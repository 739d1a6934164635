/*
 * Opens a boss challenge as a chain of effects: the boss's appearance, then the start banner, then
 * the clock. Each banner is given the next step as its callback, and where no banner comes back
 * the step is called directly, so the run starts either way. The boss's texts come from the table
 * row of the current challenge. Once the fight runs, hits are passed on to Battle.
 */
#include "modes/bosschallenge/UIStageStateBossChallenge.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/bosschallenge/BossChallengeData.h"
#include "engine/base/Time.h"
#include "engine/scene/Binder.h"
#include "factory/booster/UIBoosterPopup.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "modes/bosschallenge/UIStageBossChallengeBattle.h"
#include "modes/bosschallenge/UIStageStageBossChallengeSkill.h"
#include "ui/framework/effects/EffectParticle.h"
#include "ui/framework/effects/UIEffectBanners.h"
#include "ui/framework/effects/UIEffectManager.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIStageStateBossChallenge);

namespace {

// Null when no challenge is current, or when the challenge has no monster row; callers test for
// it.
const TableMonsterData* BossRow() {
    const auto& challenge = DataManager::GameData().CurrentBossChallengeData;
    return challenge ? challenge->TableMonster() : nullptr;
}

std::string BossName() {
    const TableMonsterData* row = BossRow();
    return row ? LocalizeManager::Localize(row->nameKey) : std::string();
}

}  // namespace

void UIStageStateBossChallenge::Bind(Binder& bind) {
    UIBaseStageStateBattleField::Bind(bind);
    bind.Field("Battle", Battle);
    bind.Field("Skill", Skill);
}

UIBaseStageBattle* UIStageStateBossChallenge::BaseBattle() const {
    return Battle;
}

UIBaseStageStateSkill* UIStageStateBossChallenge::BaseSkill() const {
    return Skill;
}

void UIStageStateBossChallenge::OnEnter() {
    UIBaseStageStateBattleField::OnEnter();
    // The next step travels with the effect as its callback, so it must not also be called here
    // when a banner was made.
    auto* banner = UIEffectManager::Instance()->ShowEffect<UIEffectWorldBossAppear>({}, [this] { ShowStartBanner(); });
    if (!banner) return ShowStartBanner();
    if (const TableMonsterData* row = BossRow()) {
        banner->SetBossName(LocalizeManager::Localize(row->nameKey))
            ->SetBossDesc(LocalizeManager::Localize(row->dialogueKey))
            ->SetBossSprite(ResourceManager::GetSprite(row->spriteName));
    }
    // Comes after the setters, and runs even without a boss row, since the rest of the chain hangs
    // on this banner.
    banner->Initialize();
}

void UIStageStateBossChallenge::ShowStartBanner() {
    auto* banner = UIEffectManager::Instance()->ShowEffect<UIEffectBossChallengeStart>({}, StartClock);
    if (!banner) return StartClock();
    banner->SetBossName(BossName());
    banner->Initialize();
}

// Static, so it can be handed over as a plain callback that holds no pointer to this screen.
void UIStageStateBossChallenge::StartClock() {
    // Stamped only now, so that the time taken by the two banners is not counted as fighting time.
    DataManager::GameData().StageEnterTime = static_cast<float>(Time::Now());
    if (auto* arrows = UIEffectManager::Instance()->ShowEffect<UIEffectParticleSprite>("UIEffectParticleArrowUp")) {
        arrows->SetSprites({ResourceManager::GetSprite("arrow")});
    }
    UIPopupManager::Instance()->AddPopup<UIBoosterSuccess>()->OnBuild();
}

void UIStageStateBossChallenge::OnDamage(const Infinite& damage) {
    Battle->OnDamage(damage);
}
