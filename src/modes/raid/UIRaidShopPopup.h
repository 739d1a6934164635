// The raid's shop, which sells the skins of the elemental sets.
#pragma once

enum class eClassType;

// TODO(raid): until there is one, the buttons that would open it stay hidden.
namespace UIRaidShopPopup {

inline bool IsAvailable() {
    return false;
}
inline void Open(eClassType /*classType*/) {}

}  // namespace UIRaidShopPopup
