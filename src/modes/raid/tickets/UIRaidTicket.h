// The raid's ticket counter, on the lobby and on the result of a run.
#pragma once

#include "modes/UIBaseTicket.h"

class UIRaidTicket final : public UIBaseTicket {
public:
    static constexpr std::string_view kTimerKey = "RaidTicket";

protected:
    std::string TimerKey() const override { return std::string(kTimerKey); }
    int Ticket() const override;
    int MaxTicket() const override;
    bool IsPurchasable() const override;
    bool IsFull() const override;
    std::string RemainText() const override;
    TimeSpan RemainTime() const override;
    void OpenTicketShop() override;
};

namespace RaidTickets {

// Whether the raid's key bundle is still on offer.
bool IsKeyBundlePurchasable();
// Opens the ticket shop with the toast that no ticket is left, and answers false, when no ticket is left.
bool HasTicketOrOfferSome();

}  // namespace RaidTickets
