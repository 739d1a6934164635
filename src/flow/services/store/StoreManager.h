// Purchases of the offers that the shop table prices in money. The store asks the player; what an offer grants runs
// only on a yes, and only once, so a refused or failed purchase changes nothing.
#pragma once

#include <vector>

#include "core/Method.h"

struct RewardData;
struct TableShopData;

namespace StoreManager {

// `onBought` grants and saves. While one purchase waits for its answer, another is refused at once.
void Purchase(const TableShopData& row, Method::FunctionVoid onBought);
// For an offer whose contents are not all in its row.
void Purchase(const TableShopData& row, const std::vector<RewardData>& contents, Method::FunctionVoid onBought);

bool IsWaiting();

}  // namespace StoreManager
