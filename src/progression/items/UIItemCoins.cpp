/*
 * Ties an item type to its coin stock and its counter. Stock returns a reference into the user's
 * data, so a caller can spend through it; the counters are not told and need OnRenewal afterwards.
 */
#include "progression/items/UIItemCoins.h"

#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/item/ItemData.h"
#include "data/state/user/eCoinType.h"
#include "engine/scene/Binder.h"
#include "ui/framework/widgets/UICoin.h"

REGISTER_COMPONENT(UIItemCoins);

int& UIItemCoins::Stock(eItemType type) {
    UserData& user = DataManager::UserData();
    // Helmet is the one type tested, so None falls to the weapon coins too, just as in CounterOf.
    return type == eItemType::Helmet ? user.helmetCoin : user.weaponCoin;
}

bool UIItemCoins::CanPayPromotion(const ItemData& item) {
    return Stock(item.itemType) >= ItemDataExtensions::GetGradePromotionPrice(item);
}

void UIItemCoins::OnRenewal() {
    coinWeapon->SetCoin(eCoinType::Weapon, std::to_string(Stock(eItemType::Weapon)));
    coinHelmet->SetCoin(eCoinType::Helmet, std::to_string(Stock(eItemType::Helmet)));
}

UICoin* UIItemCoins::CounterOf(eItemType type) const {
    return type == eItemType::Helmet ? coinHelmet : coinWeapon;
}

void UIItemCoins::Bind(Binder& bind) {
    bind.Field("coinWeapon", coinWeapon);
    bind.Field("coinHelmet", coinHelmet);
}
