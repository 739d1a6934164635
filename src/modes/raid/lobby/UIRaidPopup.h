// The raid lobby: a page for each raid field to swipe through, the tickets, the day's dice bonus, and the ways to the
// raid shop and to the hero lines. Its Challenge asks the world map to start the raid.
// XML: RaitTicket, ScrollView (a RecyclingList with snap, whose pattern holds a UIRaidPopupFrame), FireFrame,
// diceTxt, ButtonFactoryManager, ButtonRaidShop, RaidPackageNotice; cellSize, the width of a page.
#pragma once

#include "ui/framework/popups/UIBasePopup.h"

class ButtonEx;
class RecyclingList;
class Text;
class UIRaidPackageNoticeFrame;
class UIRaidTicket;

class UIRaidPopup final : public UIBasePopup {
public:
    void OnEnter() override;
    void OnActivation() override;
    void OnRenewal() override;
    void OnLeave() override;
    void OnEvent(EventMessage& message) override;

private:
    void Bind(Binder& bind) override;
    void CheckDice();
    void CheckRaidPackage();
    void OnScrollerSnappedDelegate(int index);
    void OnFactoryManagerClick();
    void OnRaidDiceClick();
    void OnRaidShopClick();

    Ref<UIRaidTicket> RaitTicket;
    Ref<RecyclingList> ScrollView;
    Ref<Node> FireFrame, GoFire, ButtonRaidShop;
    Ref<Text> diceTxt;
    Ref<ButtonEx> ButtonFactoryManager;
    Ref<UIRaidPackageNoticeFrame> RaidPackageNotice;
    float cellSize = 0;
    bool isListening = false;
};

namespace RaidLobby {

// Opens the lobby alone.
void Open();

}  // namespace RaidLobby
