/*
 * Shows a hero package's offer: its level, its card, and the hero as one of the player's factory
 * lines has it. `SetData` finds the hero's row and may put a new item into the package before the
 * card reads it; `OnRenewal` then fills the view. The package is shared, so that item stays in it
 * after the popup closes.
 */
#include "shop/notices/UIHeroPackagePopup.h"

#include "TableKeys/Localize.h"
#include "battle/units/ItemAttacher.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/item/ItemData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/BattleTables.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "progression/skins/SkinLooks.h"
#include "shop/packages/UIHeroPackageCard.h"

REGISTER_COMPONENT(UIHeroPackagePopup);

namespace {
// Counts from 1: the type `RandomEquip_Grade1` gives 1, and the type two values above it gives 3.
int PackageGrade(const TableShopData& row) {
    return row.rewardType1 - static_cast<int>(eRewardType::RandomEquip_Grade1) + 1;
}
}  // namespace

void UIHeroPackagePopup::Bind(Binder& bind) {
    UIProductPackagePopup::Bind(bind);
    bind.Field("TextLevel", TextLevel);
    bind.Field("packageCard", packageCard);
    bind.Field("itemAttacher", heroSkeleton);
    bind.Field("itemAttacher", itemAttacher);
}

::ShopHeroPackageData& UIHeroPackagePopup::ShopHeroPackageData() const {
    // The cast is not checked; it holds as long as the package came in through `SetData`.
    return static_cast<::ShopHeroPackageData&>(*ShopPackageData);
}

UIHeroPackagePopup* UIHeroPackagePopup::SetData(std::shared_ptr<::ShopHeroPackageData> data) {
    SetPackageData(data);
    // For a hero package `rewardCount1` is the hero's key in the character table, not an amount.
    // Without a shop row there is no hero either, so `RefreshItemData` can read both rows without
    // a check.
    TableCharacterData =
        TableShopData ? DataManager::GetTableCharacterData(std::to_string(TableShopData->rewardCount1)) : nullptr;
    if (TableCharacterData && !ShopHeroPackageDataExtensions::IsItemVaild(*data)) RefreshItemData();
    return this;
}

void UIHeroPackagePopup::RefreshItemData() {
    const GameData& game = DataManager::GameData();
    const auto gradeReward = eRewardType{TableShopData->rewardType1};
    const auto classType = static_cast<eClassType>(TableCharacterData->classType);
    auto item = game.GetRandomItemData(gradeReward, classType, eItemType::Weapon);
    if (!item) item = game.GetRandomItemData(gradeReward, classType, eItemType::Helmet);
    ::ShopHeroPackageData& package = ShopHeroPackageData();
    // An empty key makes `UIHeroPackageCard` offer weapon coins in place of the item.
    if (!item) {
        package.itemKey.clear();
        return;
    }
    package.itemKey = item->Key;
    if (const auto& offered = package.ItemData()) {
        ItemDataExtensions::SetGrade(*offered, PackageGrade(*TableShopData));
        offered->isLock = false;
    }
}

void UIHeroPackagePopup::OnRenewal() {
    UIProductPackagePopup::OnRenewal();
    const int level = ShopHeroPackageData().levelPackageOpen;
    TextBubble->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Shop3001), level));
    TextLevel->SetText(std::to_string(level));
    packageCard->OnEnter(ShopPackageData);
    SetHero();
}

void UIHeroPackagePopup::SetHero() {
    if (!TableCharacterData) return;
    for (const auto& line : DataManager::GameData().FactoryLineDataList()) {
        const auto* row = DataManager::GetTableFactoryLineData(line->Key);
        // The first line whose unit is this hero wins; if none matches, the skeleton is left as it
        // was.
        if (row && row->unitKey == TableCharacterData->Key) return ShowLineHero(*heroSkeleton, *itemAttacher, *line);
    }
}

void UIHeroPackagePopup::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::OnPurchaseHeroPackage) ClosePopup();
}
