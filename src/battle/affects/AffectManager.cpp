#include "battle/affects/AffectManager.h"

#include "battle/affects/BaseAffect.h"
#include "battle/bullets/BaseBullet.h"
#include "battle/units/BaseUnit.h"
#include "core/pools/SpawnManager.h"
#include "core/scene/UtilScene.h"
#include "data/tables/records/BattleTables.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AffectManager);

namespace {

template <class Attack>
void ClearAll(std::vector<Ref<Attack>>& list) {
    for (Attack* attack : std::exchange(list, {})) {
        if (attack) attack->OnClear();
    }
}

}  // namespace

void AffectManager::OnAffect(const AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition, Vec2 localPosition,
                             const Method::FunctionVoid& func) {
    const TableAffectData* row = affectData.TableAffectData();
    if (!row || !shooter) return;
    if (row->isAffectSingle) OnAffectDesapwn(row, shooter);

    // Handed out beside the shooter, where it stays: a shooter switched off would switch it off and on again on its
    // way there, so that one is carried through it.
    const bool isPlacedAtOnce = shooter->GetNode()->ActiveInHierarchy();
    auto* affect =
        SpawnManager::AffectPool()->Spawn<BaseAffect>(row->templateName, isPlacedAtOnce ? shooter->Parent() : nullptr);
    if (!affect) return;

    // It takes the shooter's size and place, but does not follow it.
    Node* node = affect->GetNode();
    node->SetLayer(shooter->Layer());
    if (isPlacedAtOnce) {
        node->TakePoseOfChild(*shooter->GetNode(), localPosition);
    } else {
        TransformExtensions::IdentityLocal(node, shooter->GetNode(), localPosition);
        node->SetParent(shooter->Parent(), Keep::WorldPose);
    }

    // Listed first, because a launcher may be done within its own start.
    affectList.emplace_back(affect);
    affect->OnAffect(affectData, shooter, targetPosition, func);
}

BaseAffect* AffectManager::GetAffect(const TableAffectData* row, const BaseUnit* shooter) const {
    for (BaseAffect* affect : affectList) {
        if (affect && affect->TableAffectData == row && affect->Shooter == shooter) return affect;
    }
    return nullptr;
}

void AffectManager::OnAffectDesapwn(const TableAffectData* row, const BaseUnit* shooter) {
    if (BaseAffect* affect = GetAffect(row, shooter)) affect->OnClear();
}

void AffectManager::OnAffectDespawnAll() {
    ClearAll(affectList);
}

void AffectManager::OnBulletDespawnAll() {
    ClearAll(bulletList);
}

void AffectManager::OnClear() {
    OnAffectDespawnAll();
    OnBulletDespawnAll();
}
