/*
 * Spawns an effect under the manager's node, plays it, and gives it back to the pool when it ends.
 */
#include "ui/framework/effects/UIEffectManager.h"

#include "core/pools/SpawnManager.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIEffectManager);

BaseEffect* UIEffectManager::Show(const std::string& item, Method::FunctionVoid onEnd) {
    auto* effect = SpawnManager::UIEffectPool()->Spawn<BaseEffect>(item, GetNode());
    if (!effect) return nullptr;
    effect->GetNode()->ResetPose();
    effect->Play([effect, onEnd = std::move(onEnd)] {
        // Returned before the caller's action runs, since that may show the same effect again.
        SpawnManager::UIEffectPool()->Despawn(effect->GetNode());
        if (onEnd) onEnd();
    });
    return effect;
}
