#include "modes/raid/tickets/UIRaidTicketPopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/reward/RewardData.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/BundleGains.h"
#include "modes/raid/tickets/UIRaidTicket.h"
#include "modes/raid/tickets/UIRaidTicketFrame.h"
#include "shop/packages/PackageGrant.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/popups/UIRewardEffectPopup.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIRaidTicketPopup);

using namespace TableKeys;

namespace {

// With the key bundle on offer the bundles move up to make room for it below.
constexpr Vec2 kMainAlone{0, 0};
constexpr Vec2 kMainOverPackage{0, 237};
// The second bundle lowers every raid by this many levels.
constexpr int kLevelDecrease = 1;

int DefineAt(std::string_view key, std::size_t index) {
    const auto& values = DataManager::GetDefineValueList(key);
    return index < values.size() ? static_cast<int>(values[index]) : 0;
}

std::string Localized(std::string_view key, auto... arguments) {
    return Format(LocalizeManager::Localize(key), arguments...);
}

}  // namespace

void UIRaidTicketPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("RTMainPopup", RTMainPopup);
    bind.Field("RTRaidTicketPackagePopup", RTRaidTicketPackagePopup);
    bind.Field("TicketFrame1", TicketFrame1);
    bind.Field("TicketFrame2", TicketFrame2);
    bind.Field("KeyGains", KeyGains);
    bind.Action("OnTicket1Click", &UIRaidTicketPopup::OnTicket1Click);
    bind.Action("OnTicket2Click", &UIRaidTicketPopup::OnTicket2Click);
    bind.Action("OnPurchaseItem", &UIRaidTicketPopup::OnPurchaseItem);
}

void UIRaidTicketPopup::Initialize() {
    UIBasePopup::Initialize();
    for (auto [bundle, index] : {std::pair{&bundle1, 0u}, std::pair{&bundle2, 1u}}) {
        bundle->price = DefineAt(Define_RAID_TICKET_PRICE_LIST, index);
        bundle->reward = DefineAt(Define_RAID_TICKET_REWARD_LIST, index);
        bundle->maxCount = DefineAt(Define_RAID_TICKET_PURCHASE_MAXCOUNT_LIST, index);
    }
}

void UIRaidTicketPopup::OnEnter() {
    UIBasePopup::OnEnter();
    Layout();
}

void UIRaidTicketPopup::Layout() {
    const bool isOnOffer = RaidTickets::IsKeyBundlePurchasable();
    RTMainPopup->SetAnchoredPosition(isOnOffer ? kMainOverPackage : kMainAlone);
    RTRaidTicketPackagePopup->SetActive(isOnOffer);
    if (isOnOffer) ShowKeyGains();
}

void UIRaidTicketPopup::ShowKeyGains() {
    const auto bundle = DataManager::GameData().ShopRaidTicketPackageData();
    BundleGains::Show(KeyGains, ShopPackageDataExtensions::GetRewardDatas(*bundle), eRewardType::BonusRaidTicketMax);
}

void UIRaidTicketPopup::OnRenewal() {
    const UserData& user = DataManager::UserData();
    TicketFrame1->SetBuyButtonActive(user.raidTicket1PurchaseCount < bundle1.maxCount);
    TicketFrame1->SetPrice(bundle1.price);
    TicketFrame1->SetDescription(Format("{0}\n<size=30>({1})</size>", Localized(Localize_Raid6, bundle1.reward),
                                        Localized(Localize_Raid7, user.raidTicket1PurchaseCount, bundle1.maxCount)));

    TicketFrame2->SetBuyButtonActive(user.raidTicket2PurchaseCount < bundle2.maxCount);
    TicketFrame2->SetPrice(bundle2.price);
    TicketFrame2->SetDescription(Format("{0}\n<size=30>{1}\n({2})</size>", Localized(Localize_Raid6, bundle2.reward),
                                        Localized(Localize_Raid8, kLevelDecrease),
                                        Localized(Localize_Raid7, user.raidTicket2PurchaseCount, bundle2.maxCount)));
}

bool UIRaidTicketPopup::IsPrice(int price) {
    if (DataManager::UserData().jewel >= price) return true;
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassage05))->OnBuild();
    return false;
}

void UIRaidTicketPopup::OnTicket1Click() {
    if (!IsPrice(bundle1.price)) return;
    UserData& user = DataManager::UserData();
    user.raidTicket1PurchaseCount += 1;
    user.jewel -= bundle1.price;
    GrantTickets(bundle1.reward, LogEvent_Purchase_Gem_RaidKey, bundle1.price);
}

void UIRaidTicketPopup::OnTicket2Click() {
    if (!IsPrice(bundle2.price)) return;
    for (const auto& raid : DataManager::GameData().RaidDataList()) {
        if (raid->level > 0) raid->level -= kLevelDecrease;
    }
    UserData& user = DataManager::UserData();
    user.jewel -= bundle2.price;
    user.raidTicket2PurchaseCount += 1;
    GrantTickets(bundle2.reward, LogEvent_Purchase_Gem_RaidKeyPack, bundle2.price);
}

void UIRaidTicketPopup::GrantTickets(int reward, std::string_view logEvent, int price) {
    const RewardData tickets{eRewardType::RaidTicket, reward};
    DataManager::GameData().AddReward(tickets);
    UIPopupManager::Instance()->AddPopup<UIRewardEffectPopup>()->SetData({tickets})->OnBuild();
    DataManager::SaveData(0);
    OnRenewal();
    EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnRaidTicketPurchase));
    UIManager::Instance()->OnRenewalGoods();
    LogManager::SetEventPurchaseJewel(LogData::Create(logEvent), price);
}

void UIRaidTicketPopup::OnPurchaseItem() {
    // The key bundle is priced in money: the store asks, and it is granted once, on the store's yes.
    const auto bundle = DataManager::GameData().ShopRaidTicketPackageData();
    if (!bundle) return;
    const std::vector<RewardData> rewards = ShopPackageDataExtensions::GetRewardDatas(*bundle);
    PackageGrant::BuyThen(bundle, DataManager::GetTableShopData(bundle->Key), rewards, [self = Ref(this), rewards] {
        LogManager::SetEvent(LogData::Create(LogEvent_Purchase_IAP_Keybundle));
        EventManager::Instance()->OnEvent(EventMessage::Create(eMessage::OnRaidTicketPurchase));
        UIManager::Instance()->OnRenewalGoods();
        if (self) self->ShowKeyBundleTaken(rewards);
    });
}

void UIRaidTicketPopup::ShowKeyBundleTaken(const std::vector<RewardData>& rewards) {
    // Laid out at once, not when the reveal ends: the back key skips the reveal and leaves the shop open.
    Layout();
    UIPopupManager::Instance()
        ->AddPopup<UIRewardEffectPopup>()
        ->SetData(rewards)
        ->OnComplete([self = Ref(this)] {
            if (self) self->ClosePopup();
        })
        ->OnBuild();
}
