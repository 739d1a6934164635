/*
 * Runs the gold counter of the world battle and passes renewals on to the boss entry and the
 * package notices. The pending gold in effectInfinite is already part of the user's balance, so
 * the counter shows the balance less that amount. Entering the screen starts a flight of icons,
 * and each icon that lands takes its share off the pending gold and redraws the counter.
 */
#include "ui/screens/world/UIStageWorldBattle.h"

#include "core/UtilText.h"
#include "core/pools/TweenObjectPool.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/user/eCoinType.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Text.h"
#include "shop/notices/UIPackageNoticeFrame.h"
#include "ui/framework/SortingOrder.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/world/UIStageBattleAutoBossEnter.h"
#include "ui/screens/world/UIStageWorldBattleProgress.h"

REGISTER_COMPONENT(UIStageWorldBattle);

namespace {

constexpr std::string_view kTagEffectInfinite = "EffectInfinite";
constexpr float kFlyInDelay = 0.5f;
constexpr int kFlyInPasses = 10;
constexpr int kIconsPerPass = 5;

}  // namespace

void UIStageWorldBattle::Bind(Binder& bind) {
    UIBaseStageBattle::Bind(bind);
    bind.Field("Progress", Progress);
    bind.Field("TransGold", TransGold);
    bind.Field("OffsetGold", OffsetGold);
    bind.Field("OffsetGoldEffect", OffsetGoldEffect);
    bind.Field("TextGold", TextGold);
    bind.Field("AutoBossEnter", AutoBossEnter);
    bind.Field("PackageNotices", uiPackageNoticeFrame);
}

UIBaseStageBettleProgress* UIStageWorldBattle::BaseProgress() const {
    return Progress;
}

// FlyGoldIn waits before it launches anything, so the pending gold is still whole when OnRenewal
// draws the counter for the first time.
void UIStageWorldBattle::OnEnter() {
    PlayEffectGold();
    OnRenewal();
}

// Progress is not among the parts renewed here; it has an OnRenewal of its own.
void UIStageWorldBattle::OnRenewal() {
    OnRenewalGold();
    AutoBossEnter->OnRenewal();
    RenewalPackageNotice();
}

void UIStageWorldBattle::OnLeave() {
    UIBaseStageBattle::OnLeave();
    uiPackageNoticeFrame->OnLeave();
}

void UIStageWorldBattle::RenewalPackageNotice() {
    uiPackageNoticeFrame->OnRenewal();
}

void UIStageWorldBattle::OnRenewalGold() {
    // With a balance of 1,000 and 300 still pending, the counter reads 700.
    const Infinite arrived = DataManager::UserData().gold_inf - DataManager::GameData().effectInfinite;
    TextGold->SetText(Util::GetCurrencyText(arrived, 0));
}

void UIStageWorldBattle::OnGoldEffect() {
    TweenObjectPool::Play(OffsetGoldEffect, [this] { return Tweens::PunchScale(OffsetGoldEffect, Vec2(0.2f), 0.2f); });
}

void UIStageWorldBattle::PlayEffectGold() {
    // With nothing pending, the flight would send out fifty icons worth nothing.
    if (!DataManager::GameData().effectInfinite.IsEmpty()) Rerun(FlyGoldIn(), kTagEffectInfinite);
}

Routine UIStageWorldBattle::FlyGoldIn() {
    // Ten passes of five icons make fifty, so 1,000 pending gold gives each icon 20. The share is
    // fixed before the first wait; gold that becomes pending during the flight does not change it.
    const Infinite share = DataManager::GameData().effectInfinite / (kFlyInPasses * kIconsPerPass);
    // An icon may land after this screen is gone. The pending gold is game data and is reduced in
    // any case, while the redraw needs the screen and is skipped without it.
    const auto onArrival = [self = Ref(this), share] {
        DataManager::GameData().SubEffectInfinite(share);
        if (self) self->OnRenewalGold();
    };
    co_await Seconds(kFlyInDelay);

    for (int pass = 0; pass < kFlyInPasses; ++pass) {
        // The short random waits keep the passes from leaving as one block; together they ask for
        // 0.1 to 0.2 seconds.
        co_await Seconds(Random::Range(0.01f, 0.02f));
        for (int i = 0; i < kIconsPerPass; ++i) {
            UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::Gold,
                                                      OffsetGold->Position(), 0.5f, eUIParticleDirection::SquareVertex,
                                                      false)
                ->SetBezier(true, eBezierDirection::Target)
                ->SetStartRandomViewPortSize(Vec2(0.3f))
                ->SetSpeed(2)
                ->SetParent(UIManager::Instance()->ParticleCanvas)
                ->SetStartScale(0.5f)
                ->SetLastScale(0.5f)
                ->SetSortingOrder(SortingOrder::kIconsOverPopups)
                ->SetEndEvent(onArrival)
                ->OnBuild();
        }
    }
    // Follows the last launch directly and waits for no landing.
    DataManager::GameData().effectInfinite.Clear();
}
