// Spawns flying icons. Points are in the world.
//
//     UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), eCoinType::Gold, counter, head, true)
//         ->SetBezier(true, eBezierDirection::Random)->SetEndEvent(grant, isFirst)->OnBuild();
#pragma once

#include "ui/framework/particles/UIParticleKinds.h"

enum class eCoinType;

namespace UIParticleName {
inline constexpr std::string_view ImageCoin = "UIParticleCoin";
inline constexpr std::string_view ImageGhostGold = "UIParticleGhostGold";
inline constexpr std::string_view Sprite = "UIParticleSprite";
}  // namespace UIParticleName

namespace UIParticleManager {

// An icon's look: a sprite, or the coin of a currency.
struct Look {
    Look(const Sprite* sprite) : sprite(sprite) {}
    Look(eCoinType coinType);

    const Sprite* sprite;
};

inline PoolInfo SpritePool() {
    return {PoolName::Effect, UIParticleName::Sprite};
}
inline PoolInfo ImagePool() {
    return {PoolName::UI, UIParticleName::ImageCoin};
}

// Each kind starts either at a given point, or `range` viewport units from the target.

UIParticleItemSprite* SpawnAndDramaticSprite(const PoolInfo& item, Look look, Vec2 target, Vec2 start,
                                             bool isPerformanceMode);
UIParticleItemSprite* SpawnAndDramaticSprite(const PoolInfo& item, Look look, Vec2 target, float range,
                                             eUIParticleDirection direction, bool isPerformanceMode);
UIParticleItemImage* SpawnAndDramaticImage(const PoolInfo& item, Look look, Vec2 target, Vec2 start,
                                           bool isPerformanceMode);
UIParticleItemImage* SpawnAndDramaticImage(const PoolInfo& item, Look look, Vec2 target, float range,
                                           eUIParticleDirection direction, bool isPerformanceMode);
UIParticleItemAnimation* SpawnAndDramaticAnimation(const PoolInfo& item, Vec2 target, Vec2 start,
                                                   bool isPerformanceMode);
UIParticleItemAnimation* SpawnAndDramaticAnimation(const PoolInfo& item, Vec2 target, float range,
                                                   eUIParticleDirection direction, bool isPerformanceMode);

// Takes back every icon in flight, so that the rewards they carry are paid now.
void DropAll();

// A random point on the screen's left, right, bottom or top edge, by `side` modulo 4.
Vec2 CameraBound(int side);

}  // namespace UIParticleManager
