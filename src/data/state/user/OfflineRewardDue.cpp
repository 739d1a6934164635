#include "data/state/user/OfflineRewardDue.h"

#include "data/state/UserData.h"
#include "data/state/user/UserExtensions.h"

namespace OfflineRewardDue {

void Owe(UserData& user, const Infinite& gold) {
    user.offlineRewardDue.push_back(gold);
}

bool IsOwed(const UserData& user) {
    return !user.offlineRewardDue.empty();
}

Infinite PayLatest(UserData& user, int times) {
    if (!IsOwed(user)) return {};
    // Taken off the list first, so that the payment can never be made again.
    const Infinite gold = user.offlineRewardDue.back();
    user.offlineRewardDue.pop_back();
    for (int i = 0; i < times; ++i) GameData_User_Extensions::AddGold(user, gold, eAddGoldType::None);
    return gold;
}

Infinite PayAll(UserData& user) {
    Infinite paid;
    while (IsOwed(user)) paid += PayLatest(user);
    return paid;
}

}  // namespace OfflineRewardDue
