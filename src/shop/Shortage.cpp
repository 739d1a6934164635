/*
 * Chooses between a plain toast and an alert that leads to the shop, depending on whether the shop
 * is unlocked. The two public functions share that choice and differ in their texts and in the
 * shelf message they send.
 */
#include "shop/Shortage.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "flow/LocalizeManager.h"
#include "flow/unlock/ContentUnlockManager.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"

namespace {

using namespace TableKeys;

// `shelf` tells the shop what to show.
void Say(std::string_view toastKey, std::string_view alertKey, eMessage shelf, std::function<void()> onLeaving) {
    // With the shop locked there is no way to offer, so `onLeaving` is dropped without being run.
    if (!ContentUnlockManager::Instance()->IsContentUnlockable(eContentUnlock::Shop)) {
        return UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(toastKey))->OnBuild();
    }
    UIPopupManager::Instance()
        ->AddPopup<UIAlertPopup>()
        ->SetDescription(LocalizeManager::Localize(alertKey))
        ->SetButtonType(ePopupButtonType::OkOrClose)
        ->SetYesText(LocalizeManager::Localize(Localize_Popup66))
        ->OnOkCallback([shelf, onLeaving = std::move(onLeaving)] {
            // The shop scrolls to its top on OnShopState and to a frame on the shelf message, so
            // the shelf has to come second.
            EventManager::Instance()->OnEvent(eMessage::OnShopState);
            EventManager::Instance()->OnEvent(eGameState::Shop, shelf);
            // Callers may leave the function empty, and calling an empty one throws.
            if (onLeaving) onLeaving();
        })
        ->OnBuild();
}

}  // namespace

void Shortage::SayJewelsAreShort(std::function<void()> onLeaving) {
    Say(Localize_Popup90, Localize_Popup65, eMessage::OnRenewalJewel, std::move(onLeaving));
}

void Shortage::SayGoldIsShort() {
    Say(Localize_Popup91, Localize_Popup79, eMessage::OnRenewalTimeTicket, {});
}
