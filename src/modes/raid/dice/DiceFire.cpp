/*
 * Swaps the pooled flame effect on a frame for the one that suits the dice number.
 */
#include "modes/raid/dice/DiceFire.h"

#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"

namespace {

constexpr int kSmallFireFrom = 3;
constexpr int kBigFireFrom = 5;

}  // namespace

namespace DiceFire {

void Show(Ref<Node>& fire, Node* frame, int diceNumber) {
    Pool* pool = SpawnManager::UIEffectPool();
    // The reference is emptied along with the despawn, so an early return below leaves it null,
    // not pointing at a node the pool has taken back.
    if (Node* lit = std::exchange(fire, nullptr)) pool->Despawn(lit);
    if (diceNumber < kSmallFireFrom) return;
    Node* spawned = pool->Spawn(diceNumber >= kBigFireFrom ? "UIEffectDiceFire2" : "UIEffectDiceFire1");
    if (!spawned) return;
    Util::TransformIdentityLocal(frame, spawned);
    fire = spawned;
}

}  // namespace DiceFire
