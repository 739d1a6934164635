// The boss challenge's ticket counter on its lobby: tickets recharge one by one on the game clock, and a tap opens
// the ticket shop.
#pragma once

#include "modes/UIBaseTicket.h"

class UIBossChallengeTicket final : public UIBaseTicket {
public:
    static constexpr std::string_view kTimerKey = "BossChallengeTicket";

    // Works out the recharge first, so that the count is today's.
    void OnEnter() override;

protected:
    std::string TimerKey() const override { return std::string(kTimerKey); }
    int Ticket() const override;
    int MaxTicket() const override;
    // The key shows the ticket bundle instead; see OnEnter.
    bool IsPurchasable() const override { return false; }
    bool IsFull() const override;
    std::string RemainText() const override;
    TimeSpan RemainTime() const override;
    void OpenTicketShop() override;
};

namespace BossChallengeTickets {

// Whether the ticket bundle is still on offer.
bool IsBundlePurchasable();
void OpenShop();

}  // namespace BossChallengeTickets
