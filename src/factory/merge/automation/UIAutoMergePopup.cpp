/*
 * Shows a frame for each automaton and takes the player from a tap on upgrade to the raised level.
 * A tap checks the jewels, then asks for confirmation; on a yes, Upgrade charges the price, raises
 * the level, informs the rest of the game and starts the frame's effect. The two automatons share
 * all these steps and differ in the record and frame passed along.
 */
#include "factory/merge/automation/UIAutoMergePopup.h"

#include "TableKeys/Localize.h"
#include "core/bus/EventManager.h"
#include "data/DataManager.h"
#include "data/state/UserData.h"
#include "data/state/merge/MergeData.h"
#include "engine/base/Format.h"
#include "engine/scene/Binder.h"
#include "factory/merge/automation/Automaton.h"
#include "factory/merge/automation/UIAutoMergePopupFrame.h"
#include "flow/LocalizeManager.h"
#include "flow/ResourceManager.h"
#include "flow/services/analytics/LogData.h"
#include "flow/services/analytics/LogManager.h"
#include "shop/Shortage.h"
#include "ui/framework/popups/UIAlertPopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIAutoMergePopup);

using namespace TableKeys;
using GameData_AutoMergeData_Extensions::GetUpgradePrice;

void UIAutoMergePopup::Initialize() {
    UIBasePopup::Initialize();
    AutoCreateFrame->Initialize();
    AutoMergeFrame->Initialize();
}

// Both frames are redrawn from the save, whichever of the two was upgraded.
void UIAutoMergePopup::OnRenewal() {
    AutoCreateFrame->Show(Automaton::Create);
    AutoMergeFrame->Show(Automaton::Merge);
}

void UIAutoMergePopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("AutoCreateFrame", AutoCreateFrame);
    bind.Field("AutoMergeFrame", AutoMergeFrame);
    bind.Action("OnUpgradeAutoCreateClick", &UIAutoMergePopup::OnUpgradeAutoCreateClick);
    bind.Action("OnUpgradeAutoMergeClick", &UIAutoMergePopup::OnUpgradeAutoMergeClick);
}

void UIAutoMergePopup::OnUpgradeAutoCreateClick() {
    AskUpgrade(Automaton::Create, AutoCreateFrame);
}

void UIAutoMergePopup::OnUpgradeAutoMergeClick() {
    AskUpgrade(Automaton::Merge, AutoMergeFrame);
}

bool UIAutoMergePopup::IsPrice(const Automaton& automaton) {
    // Having exactly the price is enough: with a price of 50, 50 jewels pass and 49 do not.
    if (DataManager::UserData().jewel >= GetUpgradePrice(automaton.Data())) return true;
    // The callback closes this popup, and it is left to the shortage notice to call it.
    Shortage::SayJewelsAreShort([this] { ClosePopup(); });
    return false;
}

void UIAutoMergePopup::AskUpgrade(const Automaton& automaton, UIAutoMergePopupFrame* frame) {
    if (!IsPrice(automaton)) return;

    const std::string name = LocalizeManager::Localize(automaton.nameKey);
    // The answer comes after this method has returned. The automaton is captured by reference,
    // which holds because both are static constants; a temporary one must not be passed in. The
    // frame is captured as a pointer for the same reason, since its parameter is gone by then.
    UIPopupManager::Instance()
        ->AddPopup<UIAlertIconPopup>()
        ->SetIcon(ResourceManager::GetSprite(automaton.icon))
        ->SetButtonType(ePopupButtonType::YesOrNo)
        ->SetDescription(Format(LocalizeManager::Localize(Localize_MergeAuto6), name, automaton.Data().level))
        ->OnOkCallback([this, &automaton, frame] { Upgrade(automaton, *frame); })
        ->OnBuild();
}

void UIAutoMergePopup::Upgrade(const Automaton& automaton, UIAutoMergePopupFrame& frame) {
    // The price is taken before LevelUp changes the record it is worked out from, so the amount
    // charged and the amount logged are the same.
    const int price = GetUpgradePrice(automaton.Data());
    DataManager::UserData().jewel -= price;
    GameData_AutoMergeData_Extensions::LevelUp(automaton.Data());

    // Sent once the jewels and the level are both updated, so listeners that read the save find
    // the new state.
    EventManager::Instance()->OnEvent(automaton.upgradeMessage);
    UIManager::Instance()->OnRenewalGoods();
    // The frames keep the old figures until the effect calls back, so the new ones appear together
    // with its burst.
    frame.OnUpgradeEffect([this] { OnRenewal(); });
    // Logged after LevelUp, so the purchase event carries the level that was bought, not the one
    // before it.
    LogManager::SetEventPurchaseJewel(automaton.EventWithLevel(automaton.purchaseEvent), price);
    automaton.LogLevel();
}
