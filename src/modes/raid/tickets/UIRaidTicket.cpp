#include "modes/raid/tickets/UIRaidTicket.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "data/state/user/UserExtensions.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "modes/raid/tickets/UIRaidTicketPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"

REGISTER_COMPONENT(UIRaidTicket);

int UIRaidTicket::Ticket() const {
    return DataManager::UserData().raidTicket;
}

int UIRaidTicket::MaxTicket() const {
    return GameData_User_Extensions::GetMaxRaidTicket(DataManager::UserData());
}

bool UIRaidTicket::IsPurchasable() const {
    return RaidTickets::IsKeyBundlePurchasable();
}

bool UIRaidTicket::IsFull() const {
    return GameData_User_Extensions::IsMaxRaidTicket(DataManager::UserData());
}

std::string UIRaidTicket::RemainText() const {
    return LocalizeManager::Localize(TableKeys::Localize_Raid9);
}

TimeSpan UIRaidTicket::RemainTime() const {
    return GameData_User_Extensions::GetRemainDayTime(DataManager::UserData());
}

void UIRaidTicket::OpenTicketShop() {
    UIPopupManager::Instance()->AddPopup<UIRaidTicketPopup>()->OnBuild();
}

namespace RaidTickets {

bool IsKeyBundlePurchasable() {
    const auto bundle = DataManager::GameData().ShopRaidTicketPackageData();
    return bundle && ShopPackageDataExtensions::IsPurchasable(*bundle);
}

bool HasTicketOrOfferSome() {
    if (DataManager::UserData().raidTicket > 0) return true;
    UIPopupManager::Instance()->AddPopup<UIRaidTicketPopup>()->OnBuild();
    UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(TableKeys::Localize_ToastMassage13))->OnBuild();
    return false;
}

}  // namespace RaidTickets
