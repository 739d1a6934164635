/*
 * Takes icons from a pool and hands them back ready for builder steps. Each spawn puts the icon
 * under UIManager's ParticleCanvas, resets it with its pool and target, then gives it a start and,
 * for the picture kinds, a sprite. The icon does not fly until the caller ends the chain with
 * OnBuild. DropAll works on icons already out in the scene.
 */
#include "ui/framework/particles/UIParticleManager.h"

#include "engine/base/Random.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Scene.h"
#include "flow/ResourceManager.h"
#include "ui/framework/SortingOrder.h"
#include "ui/screens/main/UIManager.h"

namespace {

template <class Kind>
Kind* Spawn(const PoolInfo& item, Vec2 target, bool isPerformanceMode) {
    Pool* pool = item.GetPool();
    Kind* icon = pool->Spawn<Kind>(item.itemName, UIManager::Instance()->ParticleCanvas);
    // Throwing here lets every spawn function and its caller chain steps without a null check.
    if (!icon) throw std::runtime_error("there is no flying icon of the wanted kind named " + item.itemName);
    // Reset forgets the last use, so it has to come before the start, the sprite and all builder
    // steps; after them it would wipe what they set.
    icon->Reset(pool, target, isPerformanceMode);
    return icon;
}

template <class Kind>
Kind* SpawnFrom(const PoolInfo& item, Vec2 target, Vec2 start, bool isPerformanceMode) {
    Kind* icon = Spawn<Kind>(item, target, isPerformanceMode);
    icon->SetStartPosition(start);
    return icon;
}

template <class Kind>
Kind* SpawnAround(const PoolInfo& item, Vec2 target, float range, eUIParticleDirection direction,
                  bool isPerformanceMode) {
    Kind* icon = Spawn<Kind>(item, target, isPerformanceMode);
    icon->SetDirection(direction, range);
    return icon;
}

}  // namespace

namespace UIParticleManager {

// Both constructors convert implicitly, so a caller passes a sprite or a currency in the same
// place. The currency's sprite is looked up once, during the call.
Look::Look(eCoinType coinType) : sprite(ResourceManager::GetSprite(coinType)) {}

// The fourth argument picks the overload: a Vec2 is the start itself, a float with a direction is
// a distance from the target.
UIParticleItemSprite* SpawnAndDramaticSprite(const PoolInfo& item, Look look, Vec2 target, Vec2 start,
                                             bool isPerformanceMode) {
    return SpawnFrom<UIParticleItemSprite>(item, target, start, isPerformanceMode)
        ->SetSprite(look.sprite)
        ->SetSortingOrder(SortingOrder::kSpriteIcons);
}

UIParticleItemSprite* SpawnAndDramaticSprite(const PoolInfo& item, Look look, Vec2 target, float range,
                                             eUIParticleDirection direction, bool isPerformanceMode) {
    return SpawnAround<UIParticleItemSprite>(item, target, range, direction, isPerformanceMode)
        ->SetSprite(look.sprite)
        ->SetSortingOrder(SortingOrder::kSpriteIcons);
}

UIParticleItemImage* SpawnAndDramaticImage(const PoolInfo& item, Look look, Vec2 target, Vec2 start,
                                           bool isPerformanceMode) {
    return SpawnFrom<UIParticleItemImage>(item, target, start, isPerformanceMode)->SetSprite(look.sprite);
}

UIParticleItemImage* SpawnAndDramaticImage(const PoolInfo& item, Look look, Vec2 target, float range,
                                           eUIParticleDirection direction, bool isPerformanceMode) {
    return SpawnAround<UIParticleItemImage>(item, target, range, direction, isPerformanceMode)->SetSprite(look.sprite);
}

UIParticleItemAnimation* SpawnAndDramaticAnimation(const PoolInfo& item, Vec2 target, Vec2 start,
                                                   bool isPerformanceMode) {
    return SpawnFrom<UIParticleItemAnimation>(item, target, start, isPerformanceMode);
}

UIParticleItemAnimation* SpawnAndDramaticAnimation(const PoolInfo& item, Vec2 target, float range,
                                                   eUIParticleDirection direction, bool isPerformanceMode) {
    return SpawnAround<UIParticleItemAnimation>(item, target, range, direction, isPerformanceMode);
}

void DropAll() {
    // Searches the scene from its root, not just ParticleCanvas, because SetParent may have moved
    // an icon elsewhere.
    for (UIParticleItem* icon : Scene::Current().Root()->GetComponentsInChildren<UIParticleItem>()) icon->Drop();
}

Vec2 CameraBound(int side) {
    // Side 6 gives 2, the bottom edge. The remainder keeps its sign in C++, so -1 stays -1 and
    // lands in the default case, the top right corner.
    switch (side % 4) {
        case 0: return Screen::ViewportToWorld({0, Random::Value()});
        case 1: return Screen::ViewportToWorld({1, Random::Value()});
        case 2: return Screen::ViewportToWorld({Random::Value(), 0});
        case 3: return Screen::ViewportToWorld({Random::Value(), 1});
        default: return Screen::ViewportToWorld({1, 1});
    }
}

}  // namespace UIParticleManager
