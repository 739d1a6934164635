// The small jewel shop that opens over a popup when jewels are short.
#pragma once

namespace UISimpleShopPopup {

// TODO(shop): until there is a shop, this only says that jewels are short.
void Open();

}  // namespace UISimpleShopPopup
