/*
 * Takes a particle burst from the effect pool, plays it at a world point and gives it back after a
 * fixed time. Call is the path all three kinds share: it spawns the burst under its class's name
 * and starts Dramatic, whose routine ends in Hide.
 */
#include "ui/framework/effects/DramaticBurst.h"

#include "core/pools/SpawnManager.h"
#include "engine/base/TypeName.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(DramaticMoney);
REGISTER_COMPONENT(DramaticLevelup);
REGISTER_COMPONENT(DramaticMedal);

namespace {

// Counted from the start, whatever the particles do: a burst still playing by then goes back all
// the same.
constexpr float kLifeSeconds = 2;

template <class Burst>
Burst* Call(Vec2 worldPosition) {
    Burst* burst = SpawnManager::EffectPool()->Spawn<Burst>(TypeName(typeid(Burst)));
    burst->Dramatic(worldPosition);
    return burst;
}

}  // namespace

void DramaticBurst::Dramatic(Vec2 worldPosition) {
    GetNode()->SetPosition(worldPosition);
    GetNode()->GetComponentInChildren<ParticleSystem>()->Play();
    // Disabling the burst kills this wait, so the timer of an earlier use cannot hide it after it
    // is spawned again.
    Run(HideLater());
}

void DramaticBurst::Hide() {
    SpawnManager::EffectPool()->Despawn(GetNode());
}

Routine DramaticBurst::HideLater() {
    co_await Seconds(kLifeSeconds);
    Hide();
}

DramaticMoney* DramaticMoney::CallDramatic(Vec2 worldPosition, int sortingOrder) {
    auto* burst = Call<DramaticMoney>(worldPosition);
    burst->GetNode()->SetSortingOrder(sortingOrder);
    burst->Sparkles->SetSortingOrder(sortingOrder + 1);
    return burst;
}

void DramaticMoney::Bind(Binder& bind) {
    bind.Field("Sparkles", Sparkles);
}

DramaticLevelup* DramaticLevelup::CallDramatic(Vec2 worldPosition) {
    return Call<DramaticLevelup>(worldPosition);
}

DramaticMedal* DramaticMedal::CallDramatic(Vec2 worldPosition) {
    return Call<DramaticMedal>(worldPosition);
}
