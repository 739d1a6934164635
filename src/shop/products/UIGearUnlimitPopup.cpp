/*
 * SetData stores the package, its table row and its rewards; OnEnter shows the bonus amount from
 * them, and a tap hands all three to PackageGrant::Buy. SetData must therefore run before the
 * popup enters.
 */
#include "shop/products/UIGearUnlimitPopup.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "shop/packages/PackageGrant.h"

REGISTER_COMPONENT(UIGearUnlimitPopup);

namespace {
// The jewels that come with the gear.
constexpr std::size_t kBonusReward = 1;
}  // namespace

UIGearUnlimitPopup* UIGearUnlimitPopup::SetData(std::shared_ptr<BaseShopPackageData> data) {
    // The parameter is empty after the move, so the lines below read the member. A null package is
    // not accepted, since its Key is read at once.
    ShopData = std::move(data);
    TableShopData = DataManager::GetTableShopData(ShopData->Key);
    rewardDatas = ShopPackageDataExtensions::GetRewardDatas(*ShopData);
    return this;
}

UIGearUnlimitPopup* UIGearUnlimitPopup::OnPurchaseItem(Method::FunctionVoid action) {
    onPurchaseItem = std::move(action);
    return this;
}

void UIGearUnlimitPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("valueTxt", valueTxt);
    bind.Action("OnPurchaseClick", &UIGearUnlimitPopup::OnPurchaseClick);
}

void UIGearUnlimitPopup::Initialize() {
    UIBasePopup::Initialize();
    // Drops an action left from an earlier use; it has to run before the caller sets a new one.
    onPurchaseItem = {};
}

void UIGearUnlimitPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // With two rewards, the second being 500 jewels, bonus is 500; with a single reward it is 0
    // instead of a read past the end.
    const int bonus = kBonusReward < rewardDatas.size() ? rewardDatas[kBonusReward].rewardAmount : 0;
    valueTxt->SetText(Format(LocalizeManager::Localize(TableKeys::Localize_Gear23), bonus));
}

void UIGearUnlimitPopup::OnPurchaseClick() {
    PackageGrant::Buy(ShopData, TableShopData, rewardDatas, [self = Ref(this)] {
        if (!self) return;
        // The exchange empties the member before the call, so the action cannot run twice.
        if (const Method::FunctionVoid action = std::exchange(self->onPurchaseItem, {})) action();
        EventManager::Instance()->OnEvent(eMessage::OnGearBooster);
        self->ClosePopup();
    });
}
