// The raid's ticket shop: two bundles of tickets for jewels, each a few times a day (the second also lowers every
// raid by a level), and the key bundle, which raises the cap for good, while it is on offer.
// XML: RTMainPopup, RTRaidTicketPackagePopup, TicketFrame1, TicketFrame2; actions OnTicket1Click, OnTicket2Click and
// OnPurchaseItem; KeyGains, the key bundle's gains, each with an Icon and an Amount.
#pragma once

#include <vector>

#include "ui/framework/popups/UIBasePopup.h"

class UIRaidTicketFrame;
struct RewardData;

class UIRaidTicketPopup final : public UIBasePopup {
public:
    void Initialize() override;
    void OnEnter() override;
    void OnRenewal() override;

private:
    struct Bundle {
        int price = 0;
        int reward = 0;
        int maxCount = 0;
    };

    void Bind(Binder& bind) override;
    // Places the panels: the key bundle's shows below only while it is on offer.
    void Layout();
    void ShowKeyGains();
    void OnTicket1Click();
    void OnTicket2Click();
    void OnPurchaseItem();
    // Once the key bundle is taken: the shop laid out without it and the reveal.
    void ShowKeyBundleTaken(const std::vector<RewardData>& rewards);
    // Whether the jewels cover the price; says so when they do not.
    static bool IsPrice(int price);
    // Grants the tickets, reveals them, saves, and tells the screens below.
    void GrantTickets(int reward, std::string_view logEvent, int price);

    Ref<Node> RTMainPopup, RTRaidTicketPackagePopup;
    Ref<UIRaidTicketFrame> TicketFrame1, TicketFrame2;
    std::vector<Ref<Node>> KeyGains;
    Bundle bundle1, bundle2;
};
