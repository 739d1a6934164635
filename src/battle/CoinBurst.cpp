/*
 * Throws a number of icons along curved paths from a point to a counter. Only the first one
 * launched carries the callback, so the reward is paid once however many fly.
 */
#include "battle/CoinBurst.h"

#include "engine/base/Random.h"
#include "ui/framework/particles/UIParticleManager.h"

namespace {
constexpr float kIconSize = 85;
}  // namespace

void CoinBurst::Launch(Vec2 from, Node* counter, const Method::FunctionVoid& onFirstArrival) const {
    if (!counter) return onFirstArrival();

    const PoolInfo icon = UIParticleManager::SpritePool();
    // The count has to be at least 1, since the callback travels with icon 0. Speeds are drawn
    // separately, so a faster icon may land before the one that pays.
    for (int i = 0; i < count; ++i) {
        const float speed = Random::Range(minSpeed, maxSpeed);
        UIParticleManager::SpawnAndDramaticSprite(icon, coinType, counter->Position(), from, true)
            ->SetStartSpriteSize(Vec2(kIconSize))
            ->SetBezier(true, isScattered ? eBezierDirection::Random : eBezierDirection::InverseTarget, curve)
            ->SetSpeed(speed)
            ->SetStartScale(startScale)
            ->SetLastScale(lastScale)
            ->SetEndEvent(onFirstArrival, i == 0)
            ->SetFollow(counter, true)
            ->OnBuild();
    }
}
