/*
 * Receives the messages of the world screen, lets the base class handle each one first and then
 * hands it to the child it concerns. Most cases only ask a child to redraw; the two fairy messages
 * also put effects over the screen, and the one for mana starts the payment in the skill bar. The
 * children are bound by name, and the base class reaches the battle display and the skill bar
 * through two overrides.
 */
#include "ui/screens/world/UIStageStateWorld.h"

#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "engine/scene/Binder.h"
#include "flow/ResourceManager.h"
#include "ui/framework/effects/EffectParticle.h"
#include "ui/framework/effects/UIEffectBanners.h"
#include "ui/framework/effects/UIEffectManager.h"
#include "ui/screens/world/UIStageStateWorldBooster.h"
#include "ui/screens/world/UIStageStateWorldSkill.h"
#include "ui/screens/world/UIStageStateWorldToken.h"
#include "ui/screens/world/UIStageWorldBattle.h"
#include "ui/screens/world/UIStageWorldBattleProgress.h"

REGISTER_COMPONENT(UIStageStateWorld);

namespace {

struct FairyBanner {
    eFairyBoosterType type;
    std::string_view shower, freeSprite, videoSprite;
};
constexpr FairyBanner kManaBanner{eFairyBoosterType::Mp, "UIEffectParticleBoosterMP", "potion1", "potion2"};
constexpr FairyBanner kAttackBanner{eFairyBoosterType::Atk, "UIEffectParticleBoosterPower", "glove1", "glove2"};

// Leaving the Colosseum silences the attack banner only, while a return from a raid or a boss
// challenge silences both. Without a reward type the shower is left out, but the fever effect
// still appears.
void ShowFairyBanner(const FairyBanner& banner) {
    GameData& gameData = DataManager::GameData();
    // A booster that only resumes after a mode is no news.
    const eGameState previous = gameData.PrevGameState;
    if (previous == eGameState::Raid || previous == eGameState::BossChallenge) return;
    if (previous == eGameState::Colosseum && banner.type == eFairyBoosterType::Atk) return;

    UIEffectManager* effects = UIEffectManager::Instance();
    const eFairyRewardType rewardType = gameData.GetFairyRewardType(banner.type);
    if (rewardType != eFairyRewardType::None) {
        const std::string_view sprite = rewardType == eFairyRewardType::Ads ? banner.videoSprite : banner.freeSprite;
        effects->ShowEffect<UIEffectParticleSprite>(banner.shower)->SetSprites({ResourceManager::GetSprite(sprite)});
    }
    effects->ShowEffect<UIEffectBoosterFever>()->SetSpriteIcon(ResourceManager::GetSprite(banner.type, rewardType));
}

}  // namespace

UIStageStateWorld::UIStageStateWorld() : UIBaseStageStateBattleField(eGameState::World) {}

void UIStageStateWorld::Bind(Binder& bind) {
    UIBaseStageStateBattleField::Bind(bind);
    bind.Field("Battle", Battle);
    bind.Field("Skill", Skill);
    bind.Field("Token", Token);
    bind.Field("UIStageStateWorldBooster", Booster);
}

// The header only declares the child classes. Turning one into its base, here and in BaseSkill,
// needs the full class, so the includes above have to stay.
UIBaseStageBattle* UIStageStateWorld::BaseBattle() const {
    return Battle;
}

UIBaseStageStateSkill* UIStageStateWorld::BaseSkill() const {
    return Skill;
}

void UIStageStateWorld::OnStart() {
    UIBaseStageStateBattleField::OnStart();
    Token->OnRenewal();
}

void UIStageStateWorld::OnEnter() {
    UIBaseStageStateBattleField::OnEnter();
    // Repeated on each entry and not just at the start, since the token is otherwise redrawn only
    // by OnGearBooster and may have gone stale in the meantime.
    Token->OnRenewal();
}

void UIStageStateWorld::OnEvent(EventMessage& message) {
    UIBaseStageStateBattleField::OnEvent(message);
    switch (message.Id()) {
        case eMessage::OnRenewalWorldGold:
        case eMessage::OnFactoryLineRenewalAbility:
        case eMessage::OnFactoryLineRenewal:
        case eMessage::OnFactoryLineLevelUp:
        // These five messages share one answer, because each can change what the gold display
        // shows.
        case eMessage::OnFactoryLinePurchace: return Battle->OnRenewalGold();
        case eMessage::OnRenewalWorldGoldEffect: return Battle->OnGoldEffect();
        case eMessage::OnFairyMpBoosterEffect:
            ShowFairyBanner(kManaBanner);
            // With or without a banner: this is what pays the mana.
            return Skill->OnFairyMpBoosterEffect();
        case eMessage::OnFairyAtkBoosterEffect: return ShowFairyBanner(kAttackBanner);
        case eMessage::OnTrainingUpgrade:
        // Training touches just the progress part of the battle display, so the rest is not
        // redrawn.
        case eMessage::OnTrainingGain: return Battle->Progress->OnRenewal();
        case eMessage::RenewalPackageNotice: return Battle->RenewalPackageNotice();
        case eMessage::OnGearBooster: return Token->OnRenewal();
        default: return;
    }
}
