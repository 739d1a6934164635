/*
 * Gives the package popups their shared parts: the package with its shop row, the title, the close
 * lock during entry and the event sent on leaving.
 */
#include "shop/notices/UIProductPackagePopup.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"

void UIProductPackagePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("TextBubble", TextBubble);
    bind.Field("TextTitle", TextTitle);
}

void UIProductPackagePopup::SetPackageData(std::shared_ptr<BaseShopPackageData> data) {
    // `data` must not be null; the row may be, and `OnRenewal` then shows an empty title.
    ShopPackageData = std::move(data);
    TableShopData = DataManager::GetTableShopData(ShopPackageData->Key);
}

void UIProductPackagePopup::OnEnter() {
    // Locked before the base class runs, so that the lock covers the whole entry.
    SetCloseLock(true);
    UIBasePopup::OnEnter();
}

void UIProductPackagePopup::OnRenewal() {
    UIBasePopup::OnRenewal();
    TextTitle->SetText(TableShopData ? LocalizeManager::Localize(TableShopData->nameKey) : "");
}

void UIProductPackagePopup::OnLeave() {
    UIBasePopup::OnLeave();
    EventManager::Instance()->OnEvent(eMessage::RenewalPackageNotice);
}
