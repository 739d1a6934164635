/*
 * Works out, from the saved user counters and the defines, how many travels a day are left and
 * what the next one costs, and keeps no state of its own. The package's second reward feeds both
 * the limit and the free allowance, so a change to it moves the two together. Pay tests the limit
 * and the jewels before it touches a counter.
 */
#include "modes/vacation/TimeTravel.h"

#include <algorithm>

#include "TableKeys/Define.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/base/Math.h"

namespace {

constexpr int kPackageTravelsSlot = 1;

// The travels a day that the vacation package adds, and makes free.
int PackageTravels() {
    const GameData& game = DataManager::GameData();
    if (!game.userData.VacationPackage || !game.ShopVacationPackageData) return 0;
    const auto rewards = ShopPackageDataExtensions::GetRewardDatas(*game.ShopVacationPackageData);
    // A package with no second reward, or a negative amount there, adds nothing.
    return std::ssize(rewards) > kPackageTravelsSlot ? std::max(rewards[kPackageTravelsSlot].rewardAmount, 0) : 0;
}

}  // namespace

namespace TimeTravel {

int DailyLimit() {
    return SaturateAdd(DataManager::GetDefineInt(TableKeys::Define_VACATION_TIMETRAVEL_DAY_MAX), PackageTravels());
}

int Used() {
    return std::clamp(DataManager::UserData().vacationTravelCount, 0, DailyLimit());
}

bool IsLeft() {
    return DataManager::UserData().vacationTravelCount < DailyLimit();
}

int Price() {
    const UserData& user = DataManager::UserData();
    const int free = PackageTravels();
    if (user.VacaationPackageFreeCount < free) return 0;
    // Free travels do not raise the price. With 2 free, both used, and 3 travels counted, one was
    // paid, so the next costs 2 times the define.
    const int paidBefore = SaturateAdd(user.vacationTravelCount, -free);
    const int price = SaturateMultiply(SaturateAdd(paidBefore, 1),
                                       DataManager::GetDefineInt(TableKeys::Define_VACATION_TIMETRAVELPRICE));
    return std::max(price, 0);
}

bool IsAffordable() {
    return DataManager::UserData().jewel >= Price();
}

bool Pay() {
    if (!IsLeft() || !IsAffordable()) return false;
    UserData& user = DataManager::UserData();
    // Price reads both counters, so it is taken once, before either changes.
    if (const int price = Price(); price > 0) {
        user.jewel -= price;
    } else {
        user.VacaationPackageFreeCount = SaturateAdd(user.VacaationPackageFreeCount, 1);
    }
    user.vacationTravelCount = SaturateAdd(user.vacationTravelCount, 1);
    return true;
}

}  // namespace TimeTravel
