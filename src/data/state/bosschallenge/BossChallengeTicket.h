// The stock of boss-challenge tickets. It recharges on the game clock, worked out whenever it is read or spent.
#pragma once

#include "core/SerializeDateTime.h"

class Archive;

struct BossChallengeTicket final {
    SerializeDateTime useTime;  // The start of the running interval; 0 while the stock is full.
    int ticket = 0;

    int GetTicket();
    int GetTicketMax() const;
    bool IsMaxTicket() const;
    TimeSpan GetTicketChargeTime() const;
    TimeSpan GetRemainTime() const;

    void AddTicket(int count);
    // Rewards may lift the stock above its cap.
    void AddForceTicket(int count);
    void SubTicket(int count);
    void ResetTicketFull();
    void ReflashTicket();

    void Serialize(Archive& archive);
};
