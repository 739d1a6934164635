// The player's weapon coins and helmet coins, side by side. XML: the counters coinWeapon and coinHelmet.
#pragma once

#include "engine/scene/Component.h"

class UICoin;
enum class eItemType;
struct ItemData;

class UIItemCoins final : public Component {
public:
    // The player's stock of the coins that serve items of that kind.
    static int& Stock(eItemType type);
    static bool CanPayPromotion(const ItemData& item);

    void OnRenewal();
    UICoin* CounterOf(eItemType type) const;

private:
    void Bind(Binder& bind) override;

    Ref<UICoin> coinWeapon, coinHelmet;
};
