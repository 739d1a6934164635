/*
 * The raid lobby: a row of pages, one for each raid field, with the tickets, the dice number, the
 * package notices and the ways to the other raid popups around it. OnRenewal rebuilds the pages
 * and notices from the game data, and snapping to a page stores its index in the user data. Events
 * from purchases and the dice bring back only as much of this as they affect.
 */
#include "modes/raid/lobby/UIRaidPopup.h"

#include "core/bus/EventMessage.h"
#include "core/scene/ResolutionManager.h"
#include "core/time/UtilTime.h"
#include "data/DataManager.h"
#include "data/state/GameData.h"
#include "data/state/UserData.h"
#include "data/state/factory/FactoryLineData.h"
#include "data/state/raid/RaidStageData.h"
#include "data/state/shop/ShopPackageData.h"
#include "engine/scene/Binder.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "factory/management/UIFactoryLinePopup.h"
#include "modes/raid/dice/DiceFire.h"
#include "modes/raid/dice/UIRaidDicePopup.h"
#include "modes/raid/lobby/UIRaidPopupFrame.h"
#include "modes/raid/shop/UIRaidShopPopup.h"
#include "modes/raid/tickets/UIRaidTicket.h"
#include "shop/notices/UIPackageNoticeFrame.h"
#include "shop/notices/UIRaidPackagePopup.h"
#include "ui/framework/popups/UIPopupManager.h"
#include "ui/framework/widgets/ButtonEx.h"
#include "ui/screens/main/UIManager.h"

REGISTER_COMPONENT(UIRaidPopup);

void UIRaidPopup::Bind(Binder& bind) {
    UIBasePopup::Bind(bind);
    bind.Field("RaitTicket", RaitTicket);
    bind.Value("cellSize", cellSize);
    bind.Field("ScrollView", ScrollView);
    bind.Field("FireFrame", FireFrame);
    bind.Field("diceTxt", diceTxt);
    bind.Field("ButtonFactoryManager", ButtonFactoryManager);
    bind.Field("ButtonRaidShop", ButtonRaidShop);
    bind.Field("RaidPackageNotice", RaidPackageNotice);
    bind.Action("OnFactoryManagerClick", &UIRaidPopup::OnFactoryManagerClick);
    bind.Action("OnRaidDiceClick", &UIRaidPopup::OnRaidDiceClick);
    bind.Action("OnRaidShopClick", &UIRaidPopup::OnRaidShopClick);
}

void UIRaidPopup::OnEnter() {
    UIBasePopup::OnEnter();
    // Subscribed once, however often the popup is entered, so a snap is handled a single time.
    if (!std::exchange(isListening, true)) ScrollView->onSnapped.Add({this, &UIRaidPopup::OnScrollerSnappedDelegate});
    // One page stands in the middle, whatever the screen's width.
    const float width = ResolutionManager::Instance()->CurrentResolution.x;
    // Half of what the page and the spacing leave free, cut to a whole number: a width of 1080, a
    // page of 800 and a spacing of 20 give 130.
    ScrollView->SetPadding(std::trunc((width - cellSize - ScrollView->Spacing()) * 0.5f));
    CheckDice();
}

void UIRaidPopup::CheckDice() {
    const int dice = DataManager::UserData().diceNumber;
    DiceFire::Show(GoFire, FireFrame, dice);
    diceTxt->SetText(std::to_string(dice));
}

void UIRaidPopup::OnRenewal() {
    RaitTicket->OnEnter();
    RaitTicket->SetAddButtonActive(true);

    GameData& game = DataManager::GameData();
    // The cell callback asks for the list anew each time instead of keeping a reference, since the
    // list view may fill cells after this method has returned.
    ScrollView->Reload<UIRaidPopupFrame>(
        static_cast<int>(game.RaidDataList().size()),
        [](UIRaidPopupFrame& frame, int index) { frame.OnEnter(DataManager::GameData().RaidDataList()[index]); });
    ScrollView->JumpTo(game.CurrentRaidIndex(), 0.5f);
    // The notices first: a package that pops up now takes its timer over from them, and they return when the
    // package's popup closes.
    RaidPackageNotice->OnRenewal();
    CheckRaidPackage();

    bool isAnyBought = false;
    // One bought line is enough to open the factory management.
    for (const auto& line : game.FactoryLineDataList()) isAnyBought = isAnyBought || line->isBuy;
    ButtonFactoryManager->SetInteractable(isAnyBought);
}

// A package offered after a hard-won raid shows itself once.
void UIRaidPopup::CheckRaidPackage() {
    // Null means that no package is waiting to be shown, and the lobby opens without one.
    const auto package = DataManager::GameData().GetRaidPackageData();
    if (!package) return;
    package->isShowing = true;
    package->dataTime = UtilTime::Now();
    // The package is marked as showing and given its time before the popup receives it, so the
    // popup finds both already set.
    UIPopupManager::Instance()->AddPopup<UIRaidPackagePopup>()->SetData(package)->OnBuild();
}

void UIRaidPopup::OnScrollerSnappedDelegate(int index) {
    DataManager::UserData().raidIndex = index;
}

void UIRaidPopup::OnActivation() {
    // Paired with SetMenuMainState in OnLeave, which puts the menu back when the lobby closes.
    UIManager::Instance()->SetMenuSubState();
}

void UIRaidPopup::OnLeave() {
    UIBasePopup::OnLeave();
    UIManager::Instance()->SetMenuMainState();
    // The ticket display and the notices are entered or renewed by this popup, so it also has to
    // tell them to leave.
    RaitTicket->OnLeave();
    RaidPackageNotice->OnLeave();
}

void UIRaidPopup::OnEvent(EventMessage& message) {
    switch (message.Id()) {
        case eMessage::OnRaidTicketPurchase:
        case eMessage::OnPurchaseRaidPackage: return OnRenewal();
        // A roll changes only the number and its flame, so the pages are not reloaded and the list
        // keeps its position.
        case eMessage::OnRaidDice: return CheckDice();
        case eMessage::RenewalPackageNotice: return RaidPackageNotice->OnRenewal();
        default: return;
    }
}

void UIRaidPopup::OnFactoryManagerClick() {
    // The popup opens on the Sword line whichever lines are bought, and does not open if that line
    // has no data.
    const auto sword = DataManager::GameData().GetFactoryLineData(eClassType::Sword);
    if (!sword) return;
    UIPopupManager::Instance()
        ->AddPopup<UIFactoryLinePopup>()
        ->SetState(eGameState::Raid)
        ->SetFactoryLineData(sword)
        ->OnBuild();
}

void UIRaidPopup::OnRaidDiceClick() {
    UIPopupManager::Instance()->AddPopup<UIRaidDicePopup>()->OnBuild();
}

void UIRaidPopup::OnRaidShopClick() {
    UIPopupManager::Instance()->AddPopup<UIRaidShopPopup>()->OnBuild();
}

namespace RaidLobby {

// Also the way back from a finished raid: StageStateRaid calls it after asking for the restart
// into the world.
void Open() {
    UIPopupManager::Instance()->AddSinglePopup<UIRaidPopup>()->OnBuild();
}

}  // namespace RaidLobby
