/*
 * Looks up the package of the day for itself and hands it to the card, after setting the badge
 * from its shop row.
 */
#include "progression/relics/shop/UIRelicShopPackageFrame.h"

#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "progression/relics/shop/UIRelicShopPackageCard.h"

REGISTER_COMPONENT(UIRelicShopPackageFrame);

void UIRelicShopPackageFrame::Bind(Binder& bind) {
    bind.Field("Card", Card);
    bind.Field("ImageBadge", ImageBadge);
}

void UIRelicShopPackageFrame::OnEnter() {
    // Shown today already, so this is the same package the popup picked.
    const auto package =
        ShopRelicPackageExtensions::GetRelicPackageData(DataManager::GameData().ShopRelicPackageList());
    // With no package, the badge and card are left untouched.
    if (!package) return;
    // A missing shop row costs just the badge change; the card is still entered.
    if (const TableShopData* row = DataManager::GetTableShopData(package->Key)) ImageBadge->SetSprite(row->IconName);
    Card->OnEnter(package);
}
