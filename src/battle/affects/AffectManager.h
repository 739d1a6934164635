// Starts attacks, and knows every affect and projectile that is under way, so that a restart can take them all back.
#pragma once

#include <vector>

#include "core/Method.h"
#include "core/MonoSingleton.h"

class BaseAffect;
class BaseBullet;
class BaseUnit;
struct AffectData;
struct TableAffectData;

class AffectManager final : public MonoSingletonWithCreateDontDestory<AffectManager> {
public:
    // The target is in the world, the launch point in the shooter's own space. A key without a row does nothing.
    void OnAffect(const AffectData& affectData, BaseUnit* shooter, Vec2 targetPosition, Vec2 localPosition = {},
                  const Method::FunctionVoid& func = {});

    // The shooter's oldest live affect of that row, or null.
    BaseAffect* GetAffect(const TableAffectData* row, const BaseUnit* shooter) const;
    void OnAffectDesapwn(const TableAffectData* row, const BaseUnit* shooter);

    void OnAffectDespawnAll();
    void OnBulletDespawnAll();
    void OnClear();

    // Each takes itself off its list when it returns to its pool.
    std::vector<Ref<BaseAffect>> affectList;
    std::vector<Ref<BaseBullet>> bulletList;
};
