// The thirteen pools from which everything on screen is taken. They outlive scene loads.
#pragma once

#include <string>
#include <string_view>

#include "core/MonoSingleton.h"
#include "engine/scene/Pool.h"

namespace PoolName {

inline constexpr std::string_view Unit = "UnitPool";
inline constexpr std::string_view Monster = "MonsterPool";
inline constexpr std::string_view Affect = "AffectPool";
inline constexpr std::string_view Effect = "EffectPool";
inline constexpr std::string_view Bullet = "BulletPool";
inline constexpr std::string_view Factory = "FactoryPool";
inline constexpr std::string_view Item = "ItemPool";
inline constexpr std::string_view Merge = "MergePool";
inline constexpr std::string_view Skill = "SkillPool";
inline constexpr std::string_view UI = "UIPool";
inline constexpr std::string_view UIEffect = "UIEffectPool";
inline constexpr std::string_view UIPopup = "UIPopupPool";
inline constexpr std::string_view UIPopover = "UIPopoverPool";

}  // namespace PoolName

/// One item of one pool.
struct PoolInfo {
    PoolInfo() = default;
    PoolInfo(std::string_view poolName, std::string_view itemName) : poolName(poolName), itemName(itemName) {}

    Pool* GetPool() const { return Pool::Find(poolName); }

    std::string poolName;
    std::string itemName;
};

class SpawnManager final : public MonoSingletonWithCreateDontDestory<SpawnManager> {
public:
    /// Makes the pools that do not exist yet.
    void Initialize();
    static void CreatePool(std::string_view poolName);
    /// Takes back everything but merge stones, widgets and popups.
    static void DespawnBattlePool();

    // Null before Initialize.
    static Pool* UnitPool() { return Pool::Find(PoolName::Unit); }
    static Pool* MonsterPool() { return Pool::Find(PoolName::Monster); }
    static Pool* AffectPool() { return Pool::Find(PoolName::Affect); }
    static Pool* EffectPool() { return Pool::Find(PoolName::Effect); }
    static Pool* BulletPool() { return Pool::Find(PoolName::Bullet); }
    static Pool* FactoryPool() { return Pool::Find(PoolName::Factory); }
    static Pool* ItemPool() { return Pool::Find(PoolName::Item); }
    static Pool* MergePool() { return Pool::Find(PoolName::Merge); }
    static Pool* SkillPool() { return Pool::Find(PoolName::Skill); }
    static Pool* UIPool() { return Pool::Find(PoolName::UI); }
    static Pool* UIEffectPool() { return Pool::Find(PoolName::UIEffect); }
    static Pool* UIPopupPool() { return Pool::Find(PoolName::UIPopup); }
    static Pool* UIPopoverPool() { return Pool::Find(PoolName::UIPopover); }

    /// Counts projectiles, to give each its own sorting order.
    int BulletCount = 0;
};
