/*
 * SetData gathers a package, its table row, its rewards and a default title; OnRenewal lays them
 * out as one card or three, and a tap hands them to PackageGrant::Buy. When the purchase is done,
 * the opener's action runs first, then the shop is told to renew, then the popup closes.
 */
#include "shop/products/UIProductInfoPopup.h"

#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/tables/records/ShopTables.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "shop/packages/PackageGrant.h"
#include "ui/framework/popups/UIRewardCard.h"

REGISTER_COMPONENT(UIProductInfoPopup);

namespace {
constexpr std::string_view kOneRewardBackground = "ui_b72";
constexpr std::string_view kThreeRewardsBackground = "ui_b74";
}  // namespace

UIProductInfoPopup* UIProductInfoPopup::SetData(std::shared_ptr<BaseShopPackageData> data) {
    // The package must not be null: its Key is read straight after the move.
    ShopData = std::move(data);
    TableShopData = DataManager::GetTableShopData(ShopData->Key);
    rewardDatas = ShopPackageDataExtensions::GetRewardDatas(*ShopData);
    // The default title names the first reward and its amount, and is empty without rewards. It
    // overwrites an earlier SetTitle, so that call belongs after this one.
    title = rewardDatas.empty() ? std::string()
                                : LocalizeManager::Localize(rewardDatas[0].rewardType, rewardDatas[0].rewardAmount);
    return this;
}

UIProductInfoPopup* UIProductInfoPopup::SetTitle(std::string text) {
    title = std::move(text);
    return this;
}

UIProductInfoPopup* UIProductInfoPopup::OnPurchaseItem(Method::FunctionVoid action) {
    onPurchaseItem = std::move(action);
    return this;
}

void UIProductInfoPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("GoOneCard", GoOneCard);
    bind.Field("rewardCard", rewardCard);
    bind.Field("GoThreeCard", GoThreeCard);
    bind.Field("rewardThreeCards", rewardThreeCards);
    bind.Field("ImageBG", ImageBG);
    bind.Field("TextTitle", TextTitle);
    bind.Field("TextDescription", TextDescription);
    bind.Action("OnPurchaseClick", &UIProductInfoPopup::OnPurchaseClick);
}

void UIProductInfoPopup::Initialize() {
    UIBasePopup::Initialize();
    // Clears what an earlier use left behind. It has to run before the setters, or it would wipe
    // the new title and action.
    title.clear();
    onPurchaseItem = {};
}

void UIProductInfoPopup::OnRenewal() {
    const std::size_t count = rewardDatas.size();
    // The layouts exist for exactly one or three rewards. With another count, such as two, both
    // card groups are hidden and the background and description are left untouched.
    GoOneCard->SetActive(count == 1);
    GoThreeCard->SetActive(count == 3);
    if (count == 1) {
        ImageBG->SetSprite(kOneRewardBackground);
        rewardCard->OnEnter(rewardDatas[0]);
        TextDescription->SetText(LocalizeManager::LocalizeDescription(rewardDatas[0]));
    } else if (count == 3) {
        ImageBG->SetSprite(kThreeRewardsBackground);
        std::string lines;
        for (std::size_t i = 0; i < count; ++i) {
            // If fewer cards are bound than there are rewards, the surplus reward still gets its
            // line of text.
            if (i < rewardThreeCards.size()) rewardThreeCards[i]->OnEnter(rewardDatas[i]);
            // The break goes in front of all lines but the first, so three rewards give two breaks
            // and no empty line at the end.
            if (i > 0) lines += '\n';
            lines += LocalizeManager::Localize(rewardDatas[i].rewardType, rewardDatas[i].rewardAmount);
        }
        TextDescription->SetText(lines);
    }
    TextTitle->SetText(title);
}

void UIProductInfoPopup::OnPurchaseClick() {
    PackageGrant::Buy(ShopData, TableShopData, rewardDatas, [self = Ref(this)] {
        if (!self) return;
        // Taken out of the member before the call, so it runs once. It comes before the renewal
        // message so that listeners see what it changed, such as the time stamp the offline
        // package's action sets.
        if (const Method::FunctionVoid action = std::exchange(self->onPurchaseItem, {})) action();
        EventManager::Instance()->OnEvent(eMessage::OnRenewalShop);
        self->ClosePopup();
    });
}
