/*
 * Hands each hit on to the progress bar and, when that bar finds new chests, floats a label
 * upwards with a sound. The two refer to each other: hits go down through OnDamage, and the bar
 * calls back for ShowLevelUp and ChestStart.
 */
#include "modes/bosschallenge/UIStageBossChallengeBattle.h"

#include "core/pools/SpawnManager.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/SoundManager.h"
#include "modes/bosschallenge/UIStageBossChallengeBattleProgress.h"
#include "ui/framework/effects/DamageLabel.h"

#include "TableKeys/Localize.h"
#include "TableKeys/Sound.h"

REGISTER_COMPONENT(UIStageBossChallengeBattle);

namespace {
constexpr float kLevelUpScale = 3;
constexpr float kLevelUpRise = 30;
constexpr float kLevelUpSeconds = 1;
}  // namespace

void UIStageBossChallengeBattle::Bind(Binder& bind) {
    UIBaseStageBattle::Bind(bind);
    bind.Field("Progress", Progress);
    bind.Field("OffsetLevelUp", OffsetLevelUp);
}

UIBaseStageBettleProgress* UIStageBossChallengeBattle::BaseProgress() const {
    return Progress;
}

void UIStageBossChallengeBattle::OnStart() {
    // FlyChests works through this pointer, so it has to be set before the first new chest is
    // shown.
    Progress->Battle = this;
}

// The amount is not needed, since the bar reads the totals from GameData.
void UIStageBossChallengeBattle::OnDamage(const Infinite& /*damage*/) {
    Progress->OnDamage();
}

void UIStageBossChallengeBattle::ShowLevelUp() {
    Text* label =
        DamageLabel::SpawnPlain(OffsetLevelUp, LocalizeManager::Localize(TableKeys::Localize_BossChallengeLevelUp));
    Node* node = label->GetNode();
    node->SetLocalScale(kLevelUpScale);
    node->SetAsLastSibling();
    Tweens::LocalMove(node, Vec2(0, kLevelUpRise), kLevelUpSeconds)
        .SetEase(Ease::OutExpo)
        .OnComplete([node = Ref<Node>(node)] {
            // The label returns to the pool after its rise; the Ref is tested because the node may
            // be gone by then.
            if (node) SpawnManager::UIPool()->Despawn(node);
        });
    SoundManager::OnPlay(TableKeys::Sound_SFXBossChallengeLevelUp);
}
