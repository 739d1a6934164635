/*
 * While the component is enabled, a routine waits and then launches a coin, again and again, so
 * the first coin comes only after a full wait. The routine runs under a tag, by which disabling
 * the component finds and stops it.
 */
#include "debug/tools/TestCode_Dalen.h"

#include "data/state/user/eCoinType.h"
#include "engine/scene/Binder.h"
#include "ui/framework/particles/UIParticleItem.h"
#include "ui/framework/particles/UIParticleManager.h"

REGISTER_COMPONENT(TestCode_Dalen);

namespace {
constexpr std::string_view kFlyTag = "Fly";
constexpr float kFlySeconds = 2;
constexpr float kRange = 0.3f;
constexpr float kSpeed = 0.3f;
constexpr float kBezierDistance = 3;
}  // namespace

void TestCode_Dalen::Bind(Binder& bind) {
    bind.Optional("StartTrans", StartTrans);
    bind.Optional("TargetTrans", TargetTrans);
}

void TestCode_Dalen::OnEnable() {
    Rerun(CorFly(), kFlyTag);
}

// A component's routines outlive its deactivation; this one is stopped with it.
void TestCode_Dalen::OnDisable() {
    KillRoutines(kFlyTag);
}

Routine TestCode_Dalen::CorFly() {
    while (true) {
        co_await Seconds(kFlySeconds);
        Fly();
    }
}

void TestCode_Dalen::Fly() const {
    // The target is optional; without one the routine keeps running but launches nothing.
    if (!TargetTrans) return;
    using namespace UIParticleManager;
    // Read anew for each coin, so that a target moved since the last launch is met where it
    // stands.
    const Vec2 target = TargetTrans->Position();
    UIParticleItemImage* coin =
        StartTrans
            ? SpawnAndDramaticImage(ImagePool(), eCoinType::Gold, target, StartTrans->Position(), true)
            : SpawnAndDramaticImage(ImagePool(), eCoinType::Gold, target, kRange, eUIParticleDirection::Circle, true);
    if (!coin) return;
    // A spawn that gave no coin has returned above, as the chain needs one. The coin is handed the
    // target node itself besides the position read at launch.
    coin->SetSpeed(kSpeed)
        ->SetBezier(true, eBezierDirection::Random, kBezierDistance)
        ->SetFollow(TargetTrans)
        ->OnBuild();
}
