/*
 * Spawns pooled icons that share a start and a target; random speed and scale spread the burst
 * out, and each icon plays the coin's sound on completion. FlyJewels is the same flight aimed at
 * the menu's jewel counter.
 */
#include "ui/screens/main/RewardFlight.h"

#include "data/state/user/eCoinType.h"
#include "engine/base/Random.h"
#include "flow/SoundManager.h"
#include "ui/framework/particles/UIParticleManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

void RewardFlight::Fly(eCoinType coin, int count, Vec2 start, Node* target) const {
    for (int i = 0; i < count; ++i) {
        auto* icon = UIParticleManager::SpawnAndDramaticSprite(UIParticleManager::SpritePool(), coin,
                                                               target->Position(), start, isPerformanceMode);
        // The position passed at the spawn was read once; following hands over the node itself.
        if (isFollow) icon->SetFollow(target);
        icon->SetBezier(true, isFollow ? eBezierDirection::InverseTarget : eBezierDirection::Random)
            ->SetSpeed(Random::Range(1.0f, 1.5f))
            ->SetStartSpriteSize(Vec2(iconSize))
            ->SetStartScale(Random::Range(0.5f, 1.5f))
            ->SetSortingOrder(sortingOrder)
            ->SetEndEvent([] { UIManager::Instance()->OnRenewalGoods(); }, i == 0)
            ->SetComplete([coin] { SoundManager::OnPlay(coin); })
            ->OnBuild();
    }
}

void RewardFlight::FlyJewels(int count, Vec2 start) const {
    Fly(eCoinType::Jewel, count, start, UIManager::Instance()->Menu->OffsetJewel);
}
