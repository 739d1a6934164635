/*
 * Shows a package's first three rewards as text and hands the purchase to PackageGrant. SetData
 * has to come before OnEnter, which writes the amounts from the rewards it stored. Buying and
 * granting both receive the action from OnRevealClosed, which runs the caller's callback and then
 * closes the popup.
 */
#include "modes/vacation/UIVacationPackagePopup.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "shop/packages/PackageGrant.h"

REGISTER_COMPONENT(UIVacationPackagePopup);

using namespace TableKeys;

namespace {

// A slot past the end reads as 0, so a package with fewer than three rewards still fills every
// line.
int AmountAt(const std::vector<RewardData>& rewards, std::size_t slot) {
    return slot < rewards.size() ? rewards[slot].rewardAmount : 0;
}

}  // namespace

void UIVacationPackagePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("medalTxt", medalTxt);
    bind.Field("timeTxt", timeTxt);
    bind.Field("valueTxt", valueTxt);
    bind.Field("costTxt", costTxt);
    bind.Action("OnPurchaseClick", &UIVacationPackagePopup::OnPurchaseClick);
}

// A null package is accepted: it leaves a null table row and no rewards, and the amounts then show
// as 0.
UIVacationPackagePopup* UIVacationPackagePopup::SetData(std::shared_ptr<ShopStaticPackageData> package) {
    ShopData = std::move(package);
    TableShopData = ShopData ? DataManager::GetTableShopData(ShopData->Key) : nullptr;
    rewardDatas = ShopData ? ShopPackageDataExtensions::GetRewardDatas(*ShopData) : std::vector<RewardData>{};
    return this;
}

UIVacationPackagePopup* UIVacationPackagePopup::OnPurchaseItem(Method::FunctionVoid callback) {
    onPurchaseItem = std::move(callback);
    return this;
}

void UIVacationPackagePopup::OnEnter() {
    UIBasePopup::OnEnter();
    medalTxt->SetText(Format(LocalizeManager::Localize(Localize_Shop52), AmountAt(rewardDatas, 0)));
    timeTxt->SetText(Format(LocalizeManager::Localize(Localize_Shop53), AmountAt(rewardDatas, 1)));
    valueTxt->SetText(Format(LocalizeManager::Localize(Localize_Gear23), AmountAt(rewardDatas, 2)));
}

void UIVacationPackagePopup::OnPurchaseClick() {
    PackageGrant::Buy(ShopData, TableShopData, rewardDatas, OnRevealClosed());
}

void UIVacationPackagePopup::OnPurchaseItem() {
    if (ShopData) PackageGrant::Grant(*ShopData, rewardDatas, OnRevealClosed());
}

PopupAction UIVacationPackagePopup::OnRevealClosed() {
    // However the reveal ends, the offer is over.
    return [popup = Ref(this)] {
        if (!popup || !popup->ActiveSelf()) return;
        // The callback is emptied before it is called, so if this action runs again it finds
        // nothing to call.
        if (auto done = std::exchange(popup->onPurchaseItem, {})) done();
        popup->ClosePopup();
    };
}
