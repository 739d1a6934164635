// Splits an amount among flying icons.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// Up to `maxEven` equal shares, and one more for any remainder. Nothing gives no shares.
inline std::vector<std::int64_t> SplitIntoShares(std::int64_t amount, std::int64_t maxEven) {
    if (amount <= 0) return {};
    const std::int64_t count = std::min(amount, maxEven);
    std::vector<std::int64_t> shares(count, amount / count);
    if (amount % count > 0) shares.push_back(amount % count);
    return shares;
}
