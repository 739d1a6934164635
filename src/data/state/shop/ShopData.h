// What the shop remembers about the goods it always has on sale.
#pragma once

#include <string>
#include <string_view>

#include "core/SerializeDateTime.h"
#include "data/enums/ShopEnums.h"
#include "data/state/IGameData.h"

// The base of every shop record; the key names a row of one of the three shop tables.
struct ShopData : IGameData {
    ShopData() = default;
    explicit ShopData(std::string_view key);
    virtual ~ShopData() = default;
};

struct ShopItemBoxData final : ShopData {
    SerializeDateTime dataTime;  // The last timed draw.

    using ShopData::ShopData;

    void Serialize(Archive& archive);
};

// A good paid for by watching a video.
struct ShopADItemData final : ShopData {
    SerializeDateTime dataTime;  // The last video.
    int dailyWatch = 0;

    using ShopData::ShopData;

    void Serialize(Archive& archive);
};

struct ShopRaidGoodData final : ShopData {
    std::string itemKey;
    bool isPurchase = false;

    using ShopData::ShopData;

    void Serialize(Archive& archive);
};

namespace ShopItemBoxDataExtensions {

// The time left to the next timed draw; negative once it is due.
TimeSpan GetCoolTime(const ShopItemBoxData& box);
bool IsCoolTime(const ShopItemBoxData& box);
// The box of ten is held back until enough factory lines are open.
bool IsOpen(const ShopItemBoxData& box);

}  // namespace ShopItemBoxDataExtensions

namespace ShopADItemDataExtensions {

// The time left to the next video; negative once it is due.
TimeSpan GetCoolTime(const ShopADItemData& item);
bool IsCoolTime(const ShopADItemData& item);
// Whether the daily limit allows another video.
bool IsRemain(const ShopADItemData& item);
// Starts the count anew, and says so, once a whole day has passed since the last video.
bool ResetDailyWatch(ShopADItemData& item);

}  // namespace ShopADItemDataExtensions
