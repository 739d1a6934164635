/*
 * Runs the name popup in one of two modes, first naming or paid rename, chosen in OnEnter and kept
 * in `first`. Confirming goes through the name check, then the payment for a rename, and only then
 * stores, logs and saves the name. Each refusal returns before the user data has been touched.
 */
#include "modes/colosseum/UINicknamePopup.h"

#include "TableKeys/Define.h"
#include "TableKeys/Localize.h"
#include "TableKeys/LogEvent.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "flow/LocalizeManager.h"
#include "flow/services/analytics/LogManager.h"
#include "modes/colosseum/rules/ColosseumNickname.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/toasts/UIToastManager.h"
#include "ui/screens/main/UIManager.h"
#include "ui/screens/main/UIMenu.h"

REGISTER_COMPONENT(UINicknamePopup);

using namespace TableKeys;

void UINicknamePopup::OnEnter() {
    // An empty stored name means a first naming. OnConfirmClick trusts this flag to tell free from
    // paid.
    first = DataManager::UserData().pvpNickname.empty();
    GoClose->SetActive(!first);
    GoSetBtn->SetActive(first);
    GoBuyBtn->SetActive(!first);
    JewelTxt->SetText(std::to_string(DataManager::GetDefineInt(Define_PVP_NICKNAME_PRICE)));
    UIBasePopup::OnEnter();
    // Nobody fights without a name.
    SetCloseLock(first);
}

bool UINicknamePopup::CheckNickName() {
    // Empty when the name is accepted, otherwise the text key of the reason, which becomes the
    // alert's description.
    const auto refusal = ColosseumNickname::Refusal(NicknameField->GetText(), DataManager::UserData().pvpNickname);
    if (!refusal) return true;
    UIPopupManager::Instance()
        ->AddPopup<UIAlertPopup>()
        ->SetTitle(LocalizeManager::Localize(Localize_Popup150))
        ->SetDescription(LocalizeManager::Localize(*refusal))
        ->SetYesText(LocalizeManager::Localize(Localize_Popup26))
        ->SetButtonType(ePopupButtonType::OK)
        ->OnBuild();
    return false;
}

void UINicknamePopup::OnConfirmClick() {
    if (!CheckNickName()) return;
    UserData& user = DataManager::UserData();
    if (!first) {
        const int price = DataManager::GetDefineInt(Define_PVP_NICKNAME_PRICE);
        // Having exactly the price is enough: at a price of 100, a player with 100 jewels pays and
        // is left with 0, while one with 99 gets the toast and keeps both jewels and old name.
        if (price > user.jewel) {
            UIToastManager::Instance()->SetToastText(LocalizeManager::Localize(Localize_ToastMassage05))->OnBuild();
            return;
        }
        user.jewel -= price;
        UIManager::Instance()->Menu->OnRenewalJewel();
    }
    user.pvpNickname = NicknameField->GetText();
    LogManager::SetEvent(
        LogData::Create(LogEvent_PvP_User_Name).SetParametor({{LogParameterName::PVP_NICKNAME, user.pvpNickname}}));
    // The name and the jewels paid for it are kept together.
    DataManager::SaveData(0);
    // Lifts the lock that OnEnter put on a first naming, before the popup closes itself. For a
    // rename it was already off.
    SetCloseLock(false);
    ClosePopup();
}

void UINicknamePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("NicknameField", NicknameField);
    bind.Field("ButtonClose", GoClose);
    bind.Field("GoSetBtn", GoSetBtn);
    bind.Field("GoBuyBtn", GoBuyBtn);
    bind.Field("JewelTxt", JewelTxt);
    bind.Action("OnConfirmClick", &UINicknamePopup::OnConfirmClick);
}
