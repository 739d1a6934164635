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
    static Pool* UnitPool() { return Kept<PoolName::Unit>(); }
    static Pool* MonsterPool() { return Kept<PoolName::Monster>(); }
    static Pool* AffectPool() { return Kept<PoolName::Affect>(); }
    static Pool* EffectPool() { return Kept<PoolName::Effect>(); }
    static Pool* BulletPool() { return Kept<PoolName::Bullet>(); }
    static Pool* FactoryPool() { return Kept<PoolName::Factory>(); }
    static Pool* ItemPool() { return Kept<PoolName::Item>(); }
    static Pool* MergePool() { return Kept<PoolName::Merge>(); }
    static Pool* SkillPool() { return Kept<PoolName::Skill>(); }
    static Pool* UIPool() { return Kept<PoolName::UI>(); }
    static Pool* UIEffectPool() { return Kept<PoolName::UIEffect>(); }
    static Pool* UIPopupPool() { return Kept<PoolName::UIPopup>(); }
    static Pool* UIPopoverPool() { return Kept<PoolName::UIPopover>(); }

    /// Counts projectiles, to give each its own sorting order.
    int BulletCount = 0;

private:
    // The pool of that name, kept once found: Pool::Find hashes the name and searches at every call, and a hero's
    // attack asks for three pools. A pool that is gone, or not made yet, is looked for again.
    template <const std::string_view& kName>
    static Pool* Kept() {
        struct Slot {
            Ref<Pool> pool;
        };
        Ref<Pool>& kept = Engine::Current().Service<Slot>().pool;
        if (Pool* pool = kept) return pool;
        Pool* found = Pool::Find(kName);
        kept = found;
        return found;
    }
};
