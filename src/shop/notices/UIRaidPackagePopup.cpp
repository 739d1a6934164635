/*
 * Shows a raid package's offer with its card and the skeleton of a boss. `SetData` stores the
 * package and must come before the first renewal. `OnRenewal` then passes it to the card and picks
 * the boss by the shop row's index, and the event that `UIRaidPackageCard` sends after a purchase
 * closes the popup.
 */
#include "shop/notices/UIRaidPackagePopup.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventMessage.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/BattleTables.h"
#include "data/tables/records/ResourceTables.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/ui/Text.h"
#include "shop/packages/UIHeroPackageCard.h"

REGISTER_COMPONENT(UIRaidPackagePopup);

namespace {
constexpr int kWorldBossMask = 4;
// The frost queen stands tall, and is shown lower and larger than the others.
constexpr int kFrostQueenRaid = 1002;
constexpr Vec2 kFrostQueenPlace{0, -550};
constexpr float kFrostQueenScale = 1.3f;
constexpr Vec2 kBossPlace{-54, -400};
}  // namespace

void UIRaidPackagePopup::Bind(Binder& bind) {
    UIProductPackagePopup::Bind(bind);
    bind.Field("packageCard", packageCard);
    bind.Field("skeletonView", skeletonView);
}

UIRaidPackagePopup* UIRaidPackagePopup::SetData(std::shared_ptr<ShopRaidPackageData> data) {
    SetPackageData(std::move(data));
    return this;
}

void UIRaidPackagePopup::OnRenewal() {
    UIProductPackagePopup::OnRenewal();
    TextBubble->SetLabel(TableKeys::Localize_Shop3004);
    packageCard->OnEnter(ShopPackageData);
    ShowBoss();
}

void UIRaidPackagePopup::ShowBoss() {
    // The shop row's index doubles as the raid's number; 0 is used when there is no row.
    const int raid = TableShopData ? TableShopData->index : 0;
    const auto& raids = DataManager::GameData().RaidDataList();
    if (std::ranges::none_of(raids, [raid](const auto& record) { return record->num == raid; })) return;
    const auto* boss = DataManager::GetTableMonsterData(raid, kWorldBossMask);
    const auto* resource = boss ? DataManager::GetResourceMonsterData(boss->resourceKey) : nullptr;
    // Like a raid that the player's data does not list, a boss without a monster or resource row
    // leaves the skeleton untouched.
    if (!resource) return;
    skeletonView->SetData(Skeletons::Find(resource->SkeletonData));
    const bool isTall = raid == kFrostQueenRaid;
    // Place and scale are both set each time, so a view that showed raid 1002 at scale 1.3 goes
    // back to (-54, -400) and scale 1 for another raid.
    skeletonView->GetNode()->SetLocalPosition(isTall ? kFrostQueenPlace : kBossPlace);
    skeletonView->GetNode()->SetLocalScale(isTall ? kFrostQueenScale : 1);
}

void UIRaidPackagePopup::OnEvent(EventMessage& message) {
    if (message.Id() == eMessage::OnPurchaseRaidPackage) ClosePopup();
}
