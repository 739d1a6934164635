/*
 * Answers the shared ticket counter's questions from the boss challenge ticket record in the user
 * data; the class keeps no state of its own. The count, the maximum and the time left come from
 * that one record, which OnEnter brings up to date before the base class enters. The free
 * functions at the end hold the shop side: one tells whether the bundle can be bought, which picks
 * the key's picture, and the other opens the popup.
 */
#include "modes/bosschallenge/tickets/UIBossChallengeTicket.h"

#include "TableKeys/Localize.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/scene/Binder.h"
#include "flow/LocalizeManager.h"
#include "modes/bosschallenge/tickets/UIBossChallengeBuyTicketPopup.h"
#include "ui/framework/popups/UIPopupManager.h"

REGISTER_COMPONENT(UIBossChallengeTicket);

namespace {

constexpr std::string_view kKeyWithBundle = "ui_504";
constexpr std::string_view kKeyPlain = "ui_480";

BossChallengeTicket& Tickets() {
    return DataManager::UserData().bossChallengeTicket;
}

}  // namespace

void UIBossChallengeTicket::OnEnter() {
    Tickets().ReflashTicket();
    UIBaseTicket::OnEnter();
    SetKeySprite(BossChallengeTickets::IsBundlePurchasable() ? kKeyWithBundle : kKeyPlain);
}

int UIBossChallengeTicket::Ticket() const {
    return Tickets().GetTicket();
}

int UIBossChallengeTicket::MaxTicket() const {
    return Tickets().GetTicketMax();
}

bool UIBossChallengeTicket::IsFull() const {
    return Tickets().IsMaxTicket();
}

std::string UIBossChallengeTicket::RemainText() const {
    return LocalizeManager::Localize(TableKeys::Localize_BossChallenge8);
}

TimeSpan UIBossChallengeTicket::RemainTime() const {
    return Tickets().GetRemainTime();
}

void UIBossChallengeTicket::OpenTicketShop() {
    BossChallengeTickets::OpenShop();
}

namespace BossChallengeTickets {

bool IsBundlePurchasable() {
    const auto bundle = DataManager::GameData().ShopBossChallengeTicketPackageData();
    // No bundle data counts as not on offer. The null test must stay first, because the purchase
    // check dereferences the pointer.
    return bundle && ShopPackageDataExtensions::IsPurchasable(*bundle);
}

void OpenShop() {
    UIPopupManager::Instance()->AddPopup<UIBossChallengeBuyTicketPopup>()->OnBuild();
}

}  // namespace BossChallengeTickets
